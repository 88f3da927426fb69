#include "game/Main/PlayerForm.h"

using eng::nrbf::Binder;
using eng::nrbf::ClassDesc;
using eng::nrbf::Document;
using eng::nrbf::Error;
using eng::nrbf::MemberDesc;
using eng::nrbf::MemberType;
using eng::nrbf::Object;
using eng::nrbf::Result;
using eng::nrbf::Status;
using eng::nrbf::Value;
using eng::nrbf::Writer;

namespace {

constexpr MemberDesc kPlayerFormMembers[] = {
    {"udid", MemberType::String()},       {"playerID", MemberType::String()},
    {"playTime", MemberType::Int32()},    {"lastSaveTime", MemberType::String()},
    {"name", MemberType::String()},       {"gender", MemberType::Int32()},
    {"hairID", MemberType::Int32()},      {"hairColor", MemberType::Int32()},
    {"skinID", MemberType::Int32()},      {"clothID", MemberType::Int32()},
    {"apronID", MemberType::Int32()},     {"question", MemberType::String()},
    {"coin", MemberType::Int32()},        {"candy", MemberType::Int32()},
    {"stageUnlock", MemberType::Int32()}, {"baseTutorial", MemberType::Int32()},
    {"stageInfo", MemberType::ClassOf("StageInfo[]")},
};
constexpr MemberDesc kStageInfoMembers[] = {
    {"stageID", MemberType::Int32()},          {"placeID", MemberType::Int32()},
    {"unlockNum", MemberType::Int32()},        {"stageScore", MemberType::Int32Array()},
    {"stagePoints", MemberType::Int32Array()}, {"clearStars", MemberType::Int32Array()},
    {"upgradeLevel", MemberType::Int32Array()}, {"tutorialCount", MemberType::Int32()},
};
constexpr ClassDesc kPlayerForm{"PlayerForm", kPlayerFormMembers};
constexpr ClassDesc kStageInfo{"StageInfo", kStageInfoMembers};
constexpr ClassDesc kKnownClasses[] = {kPlayerForm, kStageInfo};

// How each member is bound; indexes match the member tables above.
struct FormField {
    const char* what;
    std::optional<std::string> PlayerForm::*text;
    int32_t PlayerForm::*number;
};
constexpr FormField kFormFields[] = {
    {"PlayerForm.udid", &PlayerForm::udid, nullptr},
    {"PlayerForm.playerID", &PlayerForm::playerID, nullptr},
    {"PlayerForm.playTime", nullptr, &PlayerForm::playTime},
    {"PlayerForm.lastSaveTime", &PlayerForm::lastSaveTime, nullptr},
    {"PlayerForm.name", &PlayerForm::name, nullptr},
    {"PlayerForm.gender", nullptr, &PlayerForm::gender},
    {"PlayerForm.hairID", nullptr, &PlayerForm::hairID},
    {"PlayerForm.hairColor", nullptr, &PlayerForm::hairColor},
    {"PlayerForm.skinID", nullptr, &PlayerForm::skinID},
    {"PlayerForm.clothID", nullptr, &PlayerForm::clothID},
    {"PlayerForm.apronID", nullptr, &PlayerForm::apronID},
    {"PlayerForm.question", &PlayerForm::question, nullptr},
    {"PlayerForm.coin", nullptr, &PlayerForm::coin},
    {"PlayerForm.candy", nullptr, &PlayerForm::candy},
    {"PlayerForm.stageUnlock", nullptr, &PlayerForm::stageUnlock},
    {"PlayerForm.baseTutorial", nullptr, &PlayerForm::baseTutorial},
    {"PlayerForm.stageInfo", nullptr, nullptr},
};
struct StageField {
    const char* what;
    std::optional<std::vector<int32_t>> StageInfo::*array;
    int32_t StageInfo::*number;
};
constexpr StageField kStageFields[] = {
    {"StageInfo.stageID", nullptr, &StageInfo::stageID},
    {"StageInfo.placeID", nullptr, &StageInfo::placeID},
    {"StageInfo.unlockNum", nullptr, &StageInfo::unlockNum},
    {"StageInfo.stageScore", &StageInfo::stageScore, nullptr},
    {"StageInfo.stagePoints", &StageInfo::stagePoints, nullptr},
    {"StageInfo.clearStars", &StageInfo::clearStars, nullptr},
    {"StageInfo.upgradeLevel", &StageInfo::upgradeLevel, nullptr},
    {"StageInfo.tutorialCount", nullptr, &StageInfo::tutorialCount},
};

// Index of member `name` in `members`, trying the usual position first; -1 when unknown.
template <size_t N>
int FindMember(const MemberDesc (&members)[N], std::string_view name, uint32_t usual) {
    if (usual < N && members[usual].name == name) return static_cast<int>(usual);
    for (size_t i = 0; i < N; ++i)
        if (members[i].name == name) return static_cast<int>(i);
    return -1;
}

Status BindStageInfo(Binder& b, const Object& o, StageInfo& out) {
    if (auto s = b.ExpectClass(o, "StageInfo", "PlayerForm.stageInfo element"); !s) return s;
    const Document& doc = b.Doc();
    const auto& ci = doc.Class(o);
    const auto values = doc.Values(o);
    for (uint32_t i = 0; i < ci.memberCount; ++i) {
        const int f = FindMember(kStageInfoMembers, doc.MemberName(ci, i), i);
        if (f < 0) continue;
        const StageField& field = kStageFields[f];
        if (field.number) {
            auto v = b.Int32(values[i], field.what);
            if (!v) return v.error();
            out.*field.number = *v;
        } else {
            auto target = b.Enter(values[i], field.what);  // for cycle and reference checks
            if (!target) return target.error();
            if (*target) b.Leave();
            if (auto s = b.Int32Array(values[i], out.*field.array, field.what); !s) return s;
        }
    }
    return eng::nrbf::Ok();
}

Status BindStages(Binder& b, const Value& v, std::optional<std::vector<std::optional<StageInfo>>>& out) {
    auto arr = b.Enter(v, "PlayerForm.stageInfo");
    if (!arr) return arr.error();
    if (!*arr) {
        out.reset();
        return eng::nrbf::Ok();
    }
    const Object& a = **arr;
    auto elems = b.ObjectArray(a, "PlayerForm.stageInfo");
    if (!elems) return elems.error();
    if (a.arrayOf == eng::nrbf::BinaryType::Class && b.Doc().ElementTypeName(a) != "StageInfo")
        return Error{"PlayerForm.stageInfo: expected an array of StageInfo, found " + b.Doc().Describe(a)};
    if (auto s = b.Charge(elems->size() * sizeof(std::optional<StageInfo>), "PlayerForm.stageInfo"); !s) return s;
    auto& list = out.emplace(elems->size());
    for (size_t i = 0; i < elems->size(); ++i) {
        auto e = b.Enter((*elems)[i], "PlayerForm.stageInfo element");
        if (!e) return Error{"element " + std::to_string(i) + ": " + e.error().message};
        if (!*e) continue;
        if (auto s = BindStageInfo(b, **e, list[i].emplace()); !s)
            return Error{"element " + std::to_string(i) + ": " + s.error().message};
        b.Leave();
    }
    b.Leave();
    return eng::nrbf::Ok();
}

}  // namespace

const ClassDesc& PlayerFormClass() { return kPlayerForm; }
const ClassDesc& StageInfoClass() { return kStageInfo; }

std::vector<uint8_t> SerializePlayerForm(const PlayerForm& form) {
    size_t estimate = 1200;
    for (const auto* s : {&form.udid, &form.playerID, &form.lastSaveTime, &form.name, &form.question})
        if (*s) estimate += (*s)->size() + 10;
    if (form.stageInfo)
        for (const auto& st : *form.stageInfo) {
            estimate += 40;
            if (st)
                for (const auto* a : {&st->stageScore, &st->stagePoints, &st->clearStars, &st->upgradeLevel})
                    estimate += 20 + (*a ? (*a)->size() * 4 : 0);
        }

    // Well-formed copies of the texts that are not; the writer keeps views into them.
    std::optional<std::string> fixed[5];
    const std::optional<std::string>* texts[5] = {&form.udid, &form.playerID, &form.lastSaveTime, &form.name,
                                                  &form.question};
    for (int i = 0; i < 5; ++i)
        if (*texts[i] && !eng::nrbf::IsUtf8(**texts[i])) {
            fixed[i] = eng::nrbf::ToUtf8(**texts[i]);
            texts[i] = &fixed[i];
        }

    std::vector<uint8_t> out;
    out.reserve(estimate);
    Writer w(out);
    const int32_t root = w.NewId();
    w.Header(root);
    const int32_t lib = w.NewId();
    w.Library(lib, kSaveLibraryName);
    w.ClassRecord(kPlayerForm, root, lib);
    w.String(*texts[0]);
    w.String(*texts[1]);
    w.Int32(form.playTime);
    w.String(*texts[2]);
    w.String(*texts[3]);
    w.Int32(form.gender);
    w.Int32(form.hairID);
    w.Int32(form.hairColor);
    w.Int32(form.skinID);
    w.Int32(form.clothID);
    w.Int32(form.apronID);
    w.String(*texts[4]);
    w.Int32(form.coin);
    w.Int32(form.candy);
    w.Int32(form.stageUnlock);
    w.Int32(form.baseTutorial);
    if (!form.stageInfo) {
        w.Null();
        w.End();
        return out;
    }
    const auto& stages = *form.stageInfo;
    const int32_t arrayId = w.NewId();
    w.Reference(arrayId);

    // Referenced objects follow in the order they were first referenced.
    w.ClassArray(arrayId, static_cast<int32_t>(stages.size()), "StageInfo", lib);
    std::vector<int32_t> stageIds(stages.size());
    uint32_t nulls = 0;
    for (size_t i = 0; i < stages.size(); ++i) {
        if (!stages[i]) {
            ++nulls;
            continue;
        }
        w.Nulls(nulls);
        nulls = 0;
        stageIds[i] = w.NewId();
        w.Reference(stageIds[i]);
    }
    w.Nulls(nulls);

    std::vector<std::pair<int32_t, const std::vector<int32_t>*>> arrays;
    arrays.reserve(stages.size() * 4);
    for (size_t i = 0; i < stages.size(); ++i) {
        if (!stages[i]) continue;
        const StageInfo& st = *stages[i];
        w.ClassRecord(kStageInfo, stageIds[i], lib);
        w.Int32(st.stageID);
        w.Int32(st.placeID);
        w.Int32(st.unlockNum);
        for (const auto* a : {&st.stageScore, &st.stagePoints, &st.clearStars, &st.upgradeLevel}) {
            if (*a) {
                arrays.emplace_back(w.NewId(), &**a);
                w.Reference(arrays.back().first);
            } else {
                w.Null();
            }
        }
        w.Int32(st.tutorialCount);
    }
    for (const auto& [id, values] : arrays) w.Int32Array(id, *values);
    w.End();
    return out;
}

Result<PlayerForm> DeserializePlayerForm(std::span<const uint8_t> bytes, PlayerFormReadReport* report) {
    eng::nrbf::ReadOptions options;
    options.knownClasses = kKnownClasses;
    options.maxArrayLength = kMaxRecordArray;
    auto doc = Document::Parse(bytes, options);
    if (!doc) return doc.error();
    struct Done {
        const Document& doc;
        const Binder* b;
        PlayerFormReadReport* report;
        ~Done() {
            if (!report) return;
            report->peakBytes = doc.Memory().peak;
            report->textRepairs = b ? b->TextRepairs() : 0;
        }
    };
    Binder b(*doc);
    Done done{*doc, &b, report};
    Value rootRef;
    rootRef.tag = Value::Tag::Reference;
    rootRef.ref = doc->RootId();
    auto root = b.Enter(rootRef, "root object");
    if (!root) return root.error();
    if (auto s = b.ExpectClass(**root, "PlayerForm", "root object"); !s) return s.error();

    PlayerForm form;
    const auto& ci = doc->Class(**root);
    const auto values = doc->Values(**root);
    for (uint32_t i = 0; i < ci.memberCount; ++i) {
        const int f = FindMember(kPlayerFormMembers, doc->MemberName(ci, i), i);
        if (f < 0) continue;
        const FormField& field = kFormFields[f];
        if (field.number) {
            auto v = b.Int32(values[i], field.what);
            if (!v) return v.error();
            form.*field.number = *v;
        } else if (field.text) {
            if (auto s = b.String(values[i], form.*field.text, field.what); !s) return s.error();
        } else if (auto s = BindStages(b, values[i], form.stageInfo); !s) {
            return s.error();
        }
    }
    return form;
}

StageInfo FreshStageInfo(int stall) {
    StageInfo s;
    s.stageID = stall;
    s.placeID = -1;
    s.unlockNum = -1;
    s.stageScore = std::vector<int32_t>(10, 0);
    s.stagePoints = std::vector<int32_t>(10, 0);
    s.clearStars = std::vector<int32_t>(10, 0);
    s.upgradeLevel = std::vector<int32_t>(4, 0);
    s.tutorialCount = 0;
    return s;
}
