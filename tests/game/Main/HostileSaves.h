#pragma once
// Save files built to cost the reader as much as a file under the read cap can: made by code, so
// none is stored. Shared by the tests and the benchmarks.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "game/Main/PlayerForm.h"
#include "tests/game/Main/PlayerFormTestUtil.h"

namespace hostile_saves {

// Just under the read cap of 1 MiB.
inline constexpr size_t kSize = 1024 * 1024 - 64;

inline void Put32(std::vector<uint8_t>& b, int32_t v) {
    const size_t at = b.size();
    b.resize(at + 4);
    std::memcpy(b.data() + at, &v, 4);
}
inline void PutText(std::vector<uint8_t>& b, std::string_view s) {
    auto n = static_cast<uint32_t>(s.size());
    while (n >= 0x80) {
        b.push_back(static_cast<uint8_t>(n | 0x80));
        n >>= 7;
    }
    b.push_back(static_cast<uint8_t>(n));
    b.insert(b.end(), s.begin(), s.end());
}

// A full profile behind about 150,000 library records with distinct ids: a readable save.
inline std::vector<uint8_t> LibraryFlood(size_t size = kSize) {
    const auto profile = SerializePlayerForm(playerform_test::FullForm());
    std::vector<uint8_t> b(profile.begin(), profile.begin() + 17);  // the stream header
    for (int32_t id = 1000; b.size() + 7 + profile.size() - 17 <= size; ++id) {
        b.push_back(12);
        Put32(b, id);
        PutText(b, "L");
    }
    b.insert(b.end(), profile.begin() + 17, profile.end());
    return b;
}

// A StageInfo[] declaring 16 elements per byte of the file, all of them one run of nulls; a long
// name fills the file to `size`.
inline std::vector<uint8_t> NullRunArray(size_t size = kSize) {
    std::vector<uint8_t> b = {0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0};
    b.push_back(12);
    Put32(b, 2);
    PutText(b, kSaveLibraryName);
    b.push_back(5);
    Put32(b, 1);
    PutText(b, "PlayerForm");
    Put32(b, 2);
    PutText(b, "name");
    PutText(b, "stageInfo");
    b.push_back(1);  // String
    b.push_back(4);  // Class
    PutText(b, "StageInfo[]");
    Put32(b, 2);
    Put32(b, 2);
    const size_t tail = 5 + 1 + 4 + 1 + 4 + 4 + 1 + 10 + 4 + 5 + 1;
    b.push_back(6);
    Put32(b, 3);
    const size_t nameBytes = size - b.size() - 3 - tail;
    PutText(b, std::string(nameBytes, 'n'));
    b.push_back(9);
    Put32(b, 4);
    b.push_back(7);
    Put32(b, 4);
    b.push_back(0);
    Put32(b, 1);
    const auto elements = static_cast<int32_t>(size * 16);
    Put32(b, elements);
    b.push_back(4);
    PutText(b, "StageInfo");
    Put32(b, 2);
    b.push_back(14);
    Put32(b, elements);
    b.push_back(11);
    return b;
}

// Object arrays of the most elements the record allows, each filled by one run of nulls: many
// slots for few bytes, which only the memory meter can stop.
inline std::vector<uint8_t> NullRunFlood(size_t size = kSize) {
    const auto profile = SerializePlayerForm(playerform_test::FreshForm());
    std::vector<uint8_t> b(profile.begin(), profile.end() - 1);  // without its MessageEnd
    for (int32_t id = 1000; b.size() + 10 + 1 <= size; ++id) {
        b.push_back(16);  // ArraySingleObject
        Put32(b, id);
        Put32(b, static_cast<int32_t>(kMaxRecordArray));
        b.push_back(13);
        b.push_back(static_cast<uint8_t>(kMaxRecordArray));
    }
    b.push_back(11);
    return b;
}

}  // namespace hostile_saves
