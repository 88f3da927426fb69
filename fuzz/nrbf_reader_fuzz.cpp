// Any input must give a value or an error, never a crash; a value must survive a write and a
// second read unchanged.
#include <cstdlib>

#include "game/Main/PlayerForm.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> input(data, size);
    // The generic reader alone, with no classes known.
    (void)eng::nrbf::Document::Parse(input);

    auto form = DeserializePlayerForm(input);
    if (!form) return 0;
    const auto bytes = SerializePlayerForm(*form);
    auto again = DeserializePlayerForm(bytes);
    if (!again || !(*again == *form)) std::abort();
    if (SerializePlayerForm(*again) != bytes) std::abort();
    return 0;
}
