#pragma once
// Small builders shared by the UI tests.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ui.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"

namespace uitest {

inline eng::Canvas* MakeCanvas(const char* name = "Canvas", int order = 0) {
    auto* go = eng::NewUiObject(name);
    auto* c = go->AddComponent<eng::Canvas>();
    c->sortingOrder = order;
    return c;
}

// A centre-anchored element: pos is its centre relative to the parent's centre.
inline eng::GameObject* Box(const char* name, eng::Transform* parent, eng::Vec2 pos, eng::Vec2 size) {
    auto* go = eng::NewUiObject(name, parent);
    auto* rt = go->GetComponent<eng::RectTransform>();
    rt->SetAnchoredPosition(pos);
    rt->SetSizeDelta(size);
    return go;
}

inline eng::Button* MakeButton(const char* name, eng::Transform* parent, eng::Vec2 pos, eng::Vec2 size, int* clicks) {
    auto* go = Box(name, parent, pos, size);
    go->AddComponent<eng::Image>();
    auto* b = go->AddComponent<eng::Button>();
    if (clicks) b->onClick = [clicks] { ++*clicks; };
    return b;
}

// Rects compared field by field, printable by gtest.
inline std::tuple<float, float, float, float> R(const eng::Rect& r) { return {r.x, r.y, r.w, r.h}; }

inline eng::Vec2 Centre(eng::GameObject* go) { return go->GetComponent<eng::RectTransform>()->screenRect().Center(); }

inline void Tap(eng::TestDriver& d, eng::Vec2 at) {
    d.PressScreen(at);
    d.Frame();
    d.Release();
    d.Frame();
}

// Press at from, move in steps to to, release there.
inline void Drag(eng::TestDriver& d, eng::Vec2 from, eng::Vec2 to, int steps = 8) {
    d.PressScreen(from);
    d.Frame();
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        d.MoveScreen({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        d.Frame();
    }
    d.Release();
    d.Frame();
}

// Records what bindings deliver.
class Receiver : public eng::Component {
public:
    int sum = 0;
    bool flag = false;
    eng::GameObject* got = nullptr;
    int pings = 0;
    float lastFloat = -1;
    std::string lastText = "<none>";
    int texts = 0;
    void Add(int v) { sum += v; }
    void Flag(bool b) { flag = b; }
    void Take(eng::GameObject* g) { got = g; }
    void Ping() { ++pings; }
    void Value(float f) { lastFloat = f; }
    void Done(std::string s) {
        lastText = std::move(s);
        ++texts;
    }
    const eng::MethodTable* Methods() const override {
        static const eng::MethodTable t = [] {
            eng::MethodTable m;
            m.Method("Add", &Receiver::Add)
                .Method("Flag", &Receiver::Flag)
                .Method("Take", &Receiver::Take)
                .Method("Ping", &Receiver::Ping)
                .Method("Value", &Receiver::Value)
                .Method("Done", &Receiver::Done);
            return m;
        }();
        return &t;
    }
};

// Runs every case and checks its rows against the pinned ones. With the environment variable
// printVar set it prints the rows to pin instead (as "{ // case name", one row a line, "},").
template <class Case, class Row, class Run, class Print, class Check>
void CheckPinned(const char* printVar, const std::vector<Case>& cases, const std::vector<std::vector<Row>>& expected,
                 Run run, Print printRow, Check checkRow) {
    const bool print = std::getenv(printVar) != nullptr;
    if (!print) {
        ASSERT_EQ(expected.size(), cases.size());
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto got = run(cases[i]);
        if (print) {
            std::printf("{ // %s\n", cases[i].name);
            for (const auto& row : got) printRow(row);
            std::printf("},\n");
            continue;
        }
        SCOPED_TRACE(cases[i].name);
        const auto& want = expected[i];
        ASSERT_EQ(got.size(), want.size());
        for (size_t k = 0; k < got.size(); ++k) checkRow(got[k], want[k]);
    }
}

}  // namespace uitest
