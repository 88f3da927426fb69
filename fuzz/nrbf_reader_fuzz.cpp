// Any input must give a value or an error, never a crash; the one-pass reader and the general one
// must agree; memory must stay within the stated multiple of the input; a value must survive a
// write and a second read unchanged, and what is written must be well-formed UTF-8.
#include <cstdlib>

#include "game/Main/PlayerForm.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> input(data, size);
    // The generic reader alone, with no classes known.
    if (auto doc = eng::nrbf::Document::Parse(input))
        if (doc->Memory().peak > size * eng::nrbf::kMemoryPerInputByte + eng::nrbf::kMemoryFixed) std::abort();

    PlayerFormReadReport report;
    auto form = DeserializePlayerForm(input, &report);
    auto general = DeserializePlayerFormGeneral(input);
    if (form.ok() != general.ok()) std::abort();
    if (report.peakBytes > size * eng::nrbf::kMemoryPerInputByte + eng::nrbf::kMemoryFixed) std::abort();
    if (!form) return 0;
    if (!(*form == *general)) std::abort();
    for (const auto* t : {&form->udid, &form->playerID, &form->lastSaveTime, &form->name, &form->question})
        if (*t && !eng::nrbf::IsUtf8(**t)) std::abort();
    const auto bytes = SerializePlayerForm(*form);
    auto again = DeserializePlayerForm(bytes);
    if (!again || !(*again == *form)) std::abort();
    if (SerializePlayerForm(*again) != bytes) std::abort();
    return 0;
}
