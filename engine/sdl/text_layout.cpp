/*
 * Turns styled source lines into positioned rows by greedy filling. LayoutRows cuts each line into
 * words and space runs, measures them through the caller's callback, and feeds them to a Rows
 * builder that collects one row at a time. A word too wide for a row goes in cluster by cluster,
 * with JoinsPrevious deciding where a cluster may end. The finished segments are then merged into
 * pieces and measured again for their x positions.
 */
#include "engine/sdl/text_layout.h"

namespace eng::sdl {

// The Thai vowel 0x0E32 is not in these ranges, so a row may begin with it.
bool JoinsPrevious(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || c == 0x0E33 || (c >= 0x0E34 && c <= 0x0E3A) ||
           (c >= 0x0E47 && c <= 0x0E4E) || (c >= 0xF700 && c <= 0xF71A) || c == 0x200B || c == 0x200D;
}

namespace {

struct Seg {
    int run;
    std::string text;
    bool space;
};

// Splits one character cluster off the front of s: a code point and the marks joined to it.
size_t ClusterEnd(const std::string& s, size_t i) {
    DecodeUtf8(s, i);
    while (i < s.size()) {
        // Decoding moves the index forward, so the next code point is read through a copy; one
        // that does not join stays unread and starts the next cluster.
        size_t j = i;
        if (!JoinsPrevious(DecodeUtf8(s, j))) break;
        i = j;
    }
    return i;
}

// Invariant: rows_.back() is the open row, and its segments wait in cur_ until Flush. Both
// references must outlive the object, and Finish moves the rows out, so it comes last.
class Rows {
public:
    Rows(const MeasureRun& m, const TextLine& line) : measure_(m), line_(line) {
        rows_.emplace_back();
    }
    float Width(const Seg& s) const { return measure_(s.text, line_.runs[s.run]); }
    void Add(const Seg& s, float w) {
        cur_.push_back(s);
        width_ += w;
    }
    bool Empty() const { return cur_.empty(); }
    float width() const { return width_; }
    void Break() {
        while (!cur_.empty() && cur_.back().space) cur_.pop_back();
        Flush();
        rows_.emplace_back();
    }
    // Unlike Break, this keeps trailing spaces, so the last row of a line still counts them in its
    // width.
    std::vector<std::vector<Seg>> Finish() {
        Flush();
        return std::move(rows_);
    }

private:
    void Flush() {
        for (auto& s : cur_) rows_.back().push_back(std::move(s));
        cur_.clear();
        width_ = 0;
    }
    const MeasureRun& measure_;
    const TextLine& line_;
    std::vector<Seg> cur_;
    float width_ = 0;
    std::vector<std::vector<Seg>> rows_;
};

}  // namespace

std::vector<LaidRow> LayoutRows(const std::vector<TextLine>& lines, float maxWidth, const MeasureRun& measure) {
    std::vector<LaidRow> out;
    for (int li = 0; li < static_cast<int>(lines.size()); ++li) {
        const TextLine& line = lines[li];
        // Words: runs of non-space segments (a word may change style midway), and space runs.
        std::vector<std::vector<Seg>> words;
        bool lastSpace = false;
        for (int ri = 0; ri < static_cast<int>(line.runs.size()); ++ri) {
            const std::string& t = line.runs[ri].text;
            size_t i = 0;
            while (i < t.size()) {
                const bool sp = t[i] == ' ';
                size_t j = i;
                while (j < t.size() && (t[j] == ' ') == sp) ++j;
                // Text that continues across a style change joins the current word, so "foo" in
                // bold followed by "bar" in plain cannot be split at the style boundary. Each
                // space run is a word of its own.
                if (words.empty() || sp != lastSpace || sp) words.emplace_back();
                words.back().push_back({ri, t.substr(i, j - i), sp});
                lastSpace = sp;
                i = j;
            }
        }
        Rows rows(measure, line);
        for (auto& word : words) {
            float ww = 0;
            std::vector<float> widths;
            for (auto& s : word) widths.push_back(rows.Width(s)), ww += widths.back();
            const bool space = word.front().space;
            if (maxWidth <= 0 || rows.width() + ww <= maxWidth) {
                for (size_t k = 0; k < word.size(); ++k) rows.Add(word[k], widths[k]);
                continue;
            }
            if (space) {  // the row ends here; the spaces go with it
                if (!rows.Empty()) rows.Break();
                continue;
            }
            if (!rows.Empty()) rows.Break();
            if (ww <= maxWidth) {
                for (size_t k = 0; k < word.size(); ++k) rows.Add(word[k], widths[k]);
                continue;
            }
            // Wider than a row on its own: cluster by cluster.
            for (auto& s : word) {
                size_t i = 0;
                while (i < s.text.size()) {
                    const size_t e = ClusterEnd(s.text, i);
                    Seg c{s.run, s.text.substr(i, e - i), false};
                    const float cw = rows.Width(c);
                    // The Empty check lets a cluster wider than maxWidth take a row alone instead
                    // of breaking forever. With maxWidth 25 and clusters 10 wide, each row takes
                    // two.
                    if (!rows.Empty() && rows.width() + cw > maxWidth) rows.Break();
                    rows.Add(c, cw);
                    i = e;
                }
            }
        }
        for (auto& segs : rows.Finish()) {
            LaidRow row;
            row.sourceLine = li;
            // Neighbouring segments of one run become one piece, measured whole.
            for (auto& s : segs) {
                if (!row.pieces.empty() && row.pieces.back().run == s.run) row.pieces.back().text += s.text;
                else row.pieces.push_back({li, s.run, s.text, 0, 0});
            }
            float x = 0;
            for (auto& p : row.pieces) {
                p.x = x;
                // Joined text can measure differently from the sum of its segments, so the final
                // width may differ slightly from the one that decided the breaks.
                p.width = measure(p.text, line.runs[p.run]);
                x += p.width;
            }
            row.width = x;
            out.push_back(std::move(row));
        }
    }
    return out;
}

}  // namespace eng::sdl
