// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Solver.h"

#include <algorithm>
#include <array>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "core/OpeningRows.h"

namespace {

constexpr int MarkerBins = 81;  // exact * 9 + colourOnly, both 0..8
constexpr std::uint64_t ByteHighBits = 0x8080808080808080ull;
constexpr std::uint64_t ByteLowBits = 0x0101010101010101ull;

// Candidate pools and sample sizes. Together they bound one suggestion to a few million
// comparisons of two rows and the memory to a few MiB, on every board.
constexpr std::uint64_t AllRowsPoolLimit = 4096;             // every row is a candidate up to this
constexpr std::size_t PossibleSampleCap = 16384;             // possible rows kept while scanning
constexpr std::size_t EvaluationCap = 8192;                  // rows a candidate is scored against
constexpr std::size_t PossibleCandidateCap = 600;            // possible rows tried as the guess
constexpr int ExtraCandidates = 100;                         // other rows tried on big boards
constexpr std::size_t MostPartsLimit = 3000;                 // beyond it the expected size decides
constexpr int LookaheadCandidates = 10;                      // best rows played out to the end
constexpr std::uint64_t LookaheadBudget = 15'000'000;        // pool * possible * candidates
constexpr std::uint64_t SampledLookaheadBudget = 2'000'000;  // the same, on big boards
constexpr std::uint64_t ParallelScanFrom = 1u << 18;         // rows of the space
constexpr std::uint64_t ParallelScoreFrom = 1u << 18;        // comparisons

// How many 3-bit groups have their low bit set in `lowBits` (bits 3i only): a plain popcount
// is a library call on the baseline x86-64 this is built for. Adjacent groups are added
// into 6-bit fields, and one multiplication sums the four fields into bits 18..23.
int CountGroups(RowCode lowBits) {
    const RowCode pairs = (lowBits + (lowBits >> 3)) & 0x1C71C7u;
    return static_cast<int>(((pairs * 0x41041u) >> 18) & 0x3Fu);
}

struct Row {
    RowCode code = 0;
    std::uint64_t counts = 0;  // byte k: how often colour k + 1 appears
};

std::uint64_t ColourCounts(RowCode code, int fieldCount) {
    std::uint64_t counts = 0;
    for (int i = 0; i < fieldCount; ++i) {
        counts += 1ull << (8 * ((code >> (3 * i)) & 7u));
    }
    return counts;
}

Row MakeRow(RowCode code, int fieldCount) {
    return {code, ColourCounts(code, fieldCount)};
}

// The game's scoring on compact rows: equal 3-bit groups are dark markers, and the common
// colours (the sum of the smaller count of each colour) less the dark ones are pale.
class Scorer {
public:
    explicit Scorer(int fieldCount) : m_fieldCount(fieldCount) {
        for (int i = 0; i < fieldCount; ++i) {
            m_lowBits |= 1u << (3 * i);
        }
    }
    int operator()(const Row& guess, const Row& hidden) const {
        const RowCode x = guess.code ^ hidden.code;
        const RowCode differing = (x | x >> 1 | x >> 2) & m_lowBits;
        const int exact = m_fieldCount - CountGroups(differing);
        // Byte-wise minimum of counts 0..8: the high bit of (g | 0x80) - h says g >= h.
        const std::uint64_t diff = (guess.counts | ByteHighBits) - hidden.counts;
        const std::uint64_t guessNotSmaller = ((diff & ByteHighBits) >> 7) * 0xFFu;
        const std::uint64_t smaller =
            (hidden.counts & guessNotSmaller) | (guess.counts & ~guessNotSmaller);
        const int common = static_cast<int>((smaller * ByteLowBits) >> 56);
        return exact * 9 + (common - exact);
    }
    int fieldCount() const { return m_fieldCount; }

private:
    int m_fieldCount;
    RowCode m_lowBits = 0;
};

// A fixed pseudo-random number per row: samples taken by it are spread over the whole board
// and do not depend on the order (or the thread) the rows were found in.
std::uint32_t RowHash(RowCode code) {
    std::uint32_t h = code * 0x9E3779B1u;
    h ^= h >> 15;
    h *= 0x85EBCA77u;
    h ^= h >> 13;
    return h;
}

struct Board {
    int fieldCount;
    int colourCount;
    bool repeatsAllowed;

    // Every row a player can enter, repeats or not: the rows a guess is chosen from.
    std::uint64_t allRowCount() const {
        std::uint64_t count = 1;
        for (int i = 0; i < fieldCount; ++i) {
            count *= static_cast<std::uint64_t>(colourCount);
        }
        return count;
    }
    bool isHiddenRowShape(RowCode code) const {
        if (repeatsAllowed) {
            return true;
        }
        unsigned used = 0;
        for (int i = 0; i < fieldCount; ++i) {
            const unsigned bit = 1u << ((code >> (3 * i)) & 7u);
            if ((used & bit) != 0) {
                return false;
            }
            used |= bit;
        }
        return true;
    }
};

struct Constraint {
    Row guess;
    int markers;  // exact * 9 + colourOnly
};

// Dark markers and common colours of `guess` against the filled fields of a row being built.
struct Partial {
    int exact;
    int common;
};
Partial PartialMarkers(const Row& guess, RowCode code, std::uint64_t counts,
                       RowCode filledLowBits) {
    const RowCode x = guess.code ^ code;
    const RowCode differing = (x | x >> 1 | x >> 2) & filledLowBits;
    const std::uint64_t diff = (guess.counts | ByteHighBits) - counts;
    const std::uint64_t guessNotSmaller = ((diff & ByteHighBits) >> 7) * 0xFFu;
    const std::uint64_t smaller = (counts & guessNotSmaller) | (guess.counts & ~guessNotSmaller);
    return {CountGroups(filledLowBits) - CountGroups(differing),
            static_cast<int>((smaller * ByteLowBits) >> 56)};
}

// Bit k set when colour index k appears fewer times in `counts` than in `guessCounts`: one
// more peg of that colour would add a common colour.
unsigned FewerThan(std::uint64_t counts, std::uint64_t guessCounts) {
    const std::uint64_t t = (guessCounts | ByteHighBits) - (counts + ByteLowBits);
    return static_cast<unsigned>((((t & ByteHighBits) >> 7) * 0x0102040810204080ull) >> 56);
}

// Calls visit(row) for every row that can be hidden and fits every constraint, among those
// whose last field (the highest digit) has a colour index in [lastFrom, lastTo), in ascending
// code order.
template <typename Visit>
void ForEachHiddenRow(const Board& board, int lastFrom, int lastTo,
                      std::span<const Constraint> constraints, Visit& visit) {
    // Field n first (outermost), field 1 last, so codes come out in ascending order. A branch
    // is cut as soon as its filled fields rule out a constraint: dark markers and common
    // colours only grow as fields are filled, each by at most one per field.
    struct Walker {
        const Board& board;
        std::span<const Constraint> constraints;
        Visit& visit;

        bool mayFit(RowCode code, std::uint64_t counts, RowCode filledLowBits, int empty) const {
            for (const Constraint& c : constraints) {
                const Partial p = PartialMarkers(c.guess, code, counts, filledLowBits);
                const int wantExact = c.markers / 9;
                const int wantCommon = wantExact + c.markers % 9;
                if (p.exact > wantExact || p.exact + empty < wantExact || p.common > wantCommon ||
                    p.common + empty < wantCommon) {
                    return false;
                }
            }
            return true;
        }

        // Field 1, the last to fill: each constraint says directly which colours may go there.
        void lastField(RowCode code, std::uint64_t counts, unsigned allowed,
                       RowCode filledLowBits) const {
            for (const Constraint& c : constraints) {
                const Partial p = PartialMarkers(c.guess, code, counts, filledLowBits);
                const int needExact = c.markers / 9 - p.exact;
                const int needCommon = c.markers / 9 + c.markers % 9 - p.common;
                if (needExact < 0 || needExact > 1 || needCommon < 0 || needCommon > 1) {
                    return;
                }
                const unsigned same = 1u << (c.guess.code & 7u);
                const unsigned adds = FewerThan(counts, c.guess.counts);
                allowed &= (needExact != 0 ? same : ~same) & (needCommon != 0 ? adds : ~adds);
                if (allowed == 0) {
                    return;
                }
            }
            for (unsigned d = 0; allowed != 0; ++d, allowed >>= 1) {
                if ((allowed & 1u) != 0) {
                    visit(Row{code | d, counts + (1ull << (8 * d))});
                }
            }
        }

        void walk(int field, RowCode code, std::uint64_t counts, unsigned used,
                  RowCode filledLowBits, int from, int to) {
            if (field == 0) {
                const unsigned colours = ((1u << to) - 1u) & ~((1u << from) - 1u);
                lastField(code, counts, board.repeatsAllowed ? colours : colours & ~used,
                          filledLowBits);
                return;
            }
            if (filledLowBits != 0 && !mayFit(code, counts, filledLowBits, field + 1)) {
                return;
            }
            const int shift = 3 * field;
            for (int d = from; d < to; ++d) {
                if (!board.repeatsAllowed && (used & (1u << d)) != 0) {
                    continue;
                }
                walk(field - 1, code | (static_cast<RowCode>(d) << shift),
                     counts + (1ull << (8 * d)), used | (1u << d), filledLowBits | (1u << shift), 0,
                     board.colourCount);
            }
        }
    };
    Walker walker{board, constraints, visit};
    walker.walk(board.fieldCount - 1, 0, 0, 0, 0, lastFrom, lastTo);
}

// Runs work(0) here and work(1) on a second thread, when there is enough to share; a second
// thread that cannot be started leaves both parts to this one.
template <typename Work>
void RunOnTwoThreads(bool worthIt, Work work) {
    if (!worthIt) {
        work(0);
        work(1);
        return;
    }
    std::optional<std::thread> helper;
    try {
        helper.emplace([&work] { work(1); });
    } catch (const std::system_error&) {
        helper.reset();
    }
    work(0);
    if (helper) {
        helper->join();
    } else {
        work(1);
    }
}

bool FitsAll(const Scorer& score, std::span<const Constraint> constraints, const Row& row) {
    for (const Constraint& c : constraints) {
        if (score(c.guess, row) != c.markers) {
            return false;
        }
    }
    return true;
}

// The possible hidden rows, or, when there are too many, those whose hash lies below a limit
// halved until they fit. `total` always counts them all.
struct Sample {
    std::vector<Row> rows;
    std::uint64_t total = 0;
    std::uint64_t hashLimit = 1ull << 32;

    bool complete() const { return rows.size() == total; }

    void add(const Row& row, std::size_t cap) {
        ++total;
        if (RowHash(row.code) >= hashLimit) {
            return;
        }
        rows.push_back(row);
        while (rows.size() > cap) {
            thinTo(hashLimit / 2);
        }
    }
    void thinTo(std::uint64_t limit) {
        hashLimit = std::min(hashLimit, limit);
        std::erase_if(rows, [this](const Row& r) { return RowHash(r.code) >= hashLimit; });
    }
};

Sample CollectPossible(const Board& board, std::span<const Constraint> constraints) {
    std::array<Sample, 2> parts;
    const int c = board.colourCount;
    RunOnTwoThreads(board.allRowCount() >= ParallelScanFrom, [&](int part) {
        auto visit = [&](const Row& row) {
            parts[static_cast<std::size_t>(part)].add(row, PossibleSampleCap);
        };
        ForEachHiddenRow(board, part == 0 ? 0 : c / 2, part == 0 ? c / 2 : c, constraints, visit);
    });
    Sample merged;
    merged.hashLimit = std::min(parts[0].hashLimit, parts[1].hashLimit);
    merged.total = parts[0].total + parts[1].total;
    for (Sample& part : parts) {
        part.thinTo(merged.hashLimit);
        merged.rows.insert(merged.rows.end(), part.rows.begin(), part.rows.end());
    }
    while (merged.rows.size() > PossibleSampleCap) {
        merged.thinTo(merged.hashLimit / 2);
    }
    return merged;
}

// At most `cap` of `rows`, chosen by hash; keeps ascending order.
std::vector<Row> Thinned(std::span<const Row> rows, std::size_t cap) {
    std::vector<Row> kept(rows.begin(), rows.end());
    std::uint64_t limit = 1ull << 32;
    while (kept.size() > cap) {
        limit /= 2;
        std::erase_if(kept, [limit](const Row& r) { return RowHash(r.code) >= limit; });
    }
    return kept;
}

bool ContainsCode(std::span<const Row> sorted, RowCode code) {
    const auto it = std::lower_bound(sorted.begin(), sorted.end(), code,
                                     [](const Row& r, RowCode c) { return r.code < c; });
    return it != sorted.end() && it->code == code;
}

// How well a guess splits a set of rows. Most parts decides on small sets, the smallest
// expected part (sum of squares) on big ones; then a possible row, then the lowest code.
struct Rank {
    int parts = 0;
    std::uint64_t sumSquares = 0;
    bool possible = false;
    RowCode code = 0;
};

bool IsBetter(const Rank& a, const Rank& b, bool mostParts) {
    if (mostParts && a.parts != b.parts) {
        return a.parts > b.parts;
    }
    if (a.sumSquares != b.sumSquares) {
        return a.sumSquares < b.sumSquares;
    }
    if (a.parts != b.parts) {
        return a.parts > b.parts;
    }
    if (a.possible != b.possible) {
        return a.possible;
    }
    return a.code < b.code;
}

Rank RankGuess(const Scorer& score, const Row& guess, bool possible, std::span<const Row> set) {
    std::array<std::uint32_t, MarkerBins> bins{};
    for (const Row& row : set) {
        ++bins[static_cast<std::size_t>(score(guess, row))];
    }
    Rank rank{0, 0, possible, guess.code};
    for (const std::uint32_t b : bins) {
        rank.parts += b != 0 ? 1 : 0;
        rank.sumSquares += static_cast<std::uint64_t>(b) * b;
    }
    return rank;
}

// The ranks of every candidate against `set`, in candidate order.
std::vector<Rank> RankAll(const Scorer& score, std::span<const Row> candidates,
                          std::span<const std::uint8_t> possible, std::span<const Row> set) {
    std::vector<Rank> ranks(candidates.size());
    const std::size_t half = candidates.size() / 2;
    const bool worthIt =
        static_cast<std::uint64_t>(candidates.size()) * set.size() >= ParallelScoreFrom;
    RunOnTwoThreads(worthIt, [&](int part) {
        const std::size_t from = part == 0 ? 0 : half;
        const std::size_t to = part == 0 ? half : candidates.size();
        for (std::size_t i = from; i < to; ++i) {
            ranks[i] = RankGuess(score, candidates[i], possible[i] != 0, set);
        }
    });
    return ranks;
}

std::size_t BestOf(std::span<const Rank> ranks, bool mostParts) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < ranks.size(); ++i) {
        if (IsBetter(ranks[i], ranks[best], mostParts)) {
            best = i;
        }
    }
    return best;
}

// Splits `set` (ascending) by the markers `guess` earns against each row; parts keep the order.
std::array<std::vector<Row>, MarkerBins> SplitBy(const Scorer& score, const Row& guess,
                                                 std::span<const Row> set) {
    std::array<std::vector<Row>, MarkerBins> parts;
    for (const Row& row : set) {
        parts[static_cast<std::size_t>(score(guess, row))].push_back(row);
    }
    return parts;
}

// Plays the one-step choice to the end on every row of `set` (ascending, complete) and
// returns the number of rows it takes in all.
class Lookahead {
public:
    Lookahead(const Scorer& score, std::span<const Row> pool) : m_score(score), m_pool(pool) {}

    std::uint64_t costAfter(const Row& guess, std::span<const Row> set) const {
        const int won = m_score.fieldCount() * 9;
        const auto parts = SplitBy(m_score, guess, set);
        std::uint64_t cost = set.size();
        for (std::size_t bin = 0; bin < parts.size(); ++bin) {
            if (static_cast<int>(bin) != won && !parts[bin].empty()) {
                cost += costToSolve(parts[bin]);
            }
        }
        return cost;
    }

private:
    std::uint64_t costToSolve(std::span<const Row> set) const {
        if (set.size() <= 2) {
            return set.size() == 1 ? 1 : 3;  // guess one of the two, then the other if needed
        }
        return costAfter(choose(set), set);
    }

    // The pool is in ascending code order, so a possible row that puts every row of the set in
    // a part of its own cannot be beaten by any row after it.
    Row choose(std::span<const Row> set) const {
        Rank best;
        bool first = true;
        for (const Row& guess : m_pool) {
            const Rank rank = RankGuess(m_score, guess, ContainsCode(set, guess.code), set);
            if (first || IsBetter(rank, best, true)) {
                best = rank;
                first = false;
                if (best.possible && static_cast<std::size_t>(best.parts) == set.size()) {
                    break;
                }
            }
        }
        return MakeRow(best.code, m_score.fieldCount());
    }

    const Scorer& m_score;
    std::span<const Row> m_pool;
};

RowCode DigitsCode(std::span<const int> colourIndexes) {
    RowCode code = 0;
    for (std::size_t i = 0; i < colourIndexes.size(); ++i) {
        code |= static_cast<RowCode>(colourIndexes[i]) << (3 * i);
    }
    return code;
}

RowCode OpeningRow(const GameSettings& settings) {
    if (const std::optional<RowCode> fromTable = OpeningRowFromTable(settings)) {
        return *fromTable;
    }
    return ComputeOpeningRow(settings);
}

// The candidate pool, in ascending code order: every row on small boards; otherwise a sample of
// the possible rows and a fixed spread of other rows.
std::vector<Row> CandidatePool(const Board& board, std::span<const Row> evaluation) {
    std::vector<Row> pool;
    const std::uint64_t all = board.allRowCount();
    if (all <= AllRowsPoolLimit) {
        pool.reserve(static_cast<std::size_t>(all));
        for (RowCode index = 0; index < all; ++index) {
            RowCode code = 0;
            RowCode rest = index;
            for (int i = 0; i < board.fieldCount; ++i) {
                code |= (rest % static_cast<RowCode>(board.colourCount)) << (3 * i);
                rest /= static_cast<RowCode>(board.colourCount);
            }
            pool.push_back(MakeRow(code, board.fieldCount));
        }
        return pool;
    }
    pool = Thinned(evaluation, PossibleCandidateCap);
    std::uint32_t state = 12345u;
    for (int k = 0; k < ExtraCandidates; ++k) {
        RowCode code = 0;
        for (int i = 0; i < board.fieldCount; ++i) {
            state = state * 134775813u + 1u;
            const auto colour =
                static_cast<RowCode>((static_cast<std::uint64_t>(state) *
                                      static_cast<std::uint64_t>(board.colourCount)) >>
                                     32);
            code |= colour << (3 * i);
        }
        pool.push_back(MakeRow(code, board.fieldCount));
    }
    std::sort(pool.begin(), pool.end(), [](const Row& a, const Row& b) { return a.code < b.code; });
    return pool;
}

RowCode ChooseGuess(const Board& board, const Scorer& score,
                    std::span<const Constraint> constraints, const Sample& possible) {
    if (possible.total <= 2) {
        return possible.rows.front().code;  // either of two is as good as any other row
    }
    const std::vector<Row> evaluation = Thinned(possible.rows, EvaluationCap);
    const bool exact = possible.complete() && evaluation.size() == possible.rows.size();
    const std::vector<Row> pool = CandidatePool(board, evaluation);

    std::vector<std::uint8_t> isPossible(pool.size());
    for (std::size_t i = 0; i < pool.size(); ++i) {
        isPossible[i] =
            exact ? ContainsCode(evaluation, pool[i].code)
                  : (board.isHiddenRowShape(pool[i].code) && FitsAll(score, constraints, pool[i]));
    }
    const bool mostParts = possible.total <= MostPartsLimit;
    std::vector<Rank> ranks = RankAll(score, pool, isPossible, evaluation);

    const std::uint64_t lookaheadWork = static_cast<std::uint64_t>(pool.size()) *
                                        evaluation.size() *
                                        static_cast<std::uint64_t>(LookaheadCandidates);
    const std::uint64_t budget =
        board.allRowCount() <= AllRowsPoolLimit ? LookaheadBudget : SampledLookaheadBudget;
    if (!exact || !mostParts || lookaheadWork > budget) {
        return ranks[BestOf(ranks, mostParts)].code;
    }

    // Small sets: the best few by one step are each played out to the end with the one-step
    // choice, and the one needing the fewest rows in all is taken.
    std::vector<std::size_t> order(pool.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    const std::size_t shortlist = std::min<std::size_t>(LookaheadCandidates, order.size());
    std::partial_sort(
        order.begin(), order.begin() + static_cast<std::ptrdiff_t>(shortlist), order.end(),
        [&](std::size_t a, std::size_t b) { return IsBetter(ranks[a], ranks[b], true); });
    std::vector<std::uint64_t> costs(shortlist);
    const Lookahead lookahead(score, pool);
    RunOnTwoThreads(true, [&](int part) {
        for (std::size_t k = static_cast<std::size_t>(part); k < shortlist; k += 2) {
            costs[k] = lookahead.costAfter(pool[order[k]], evaluation);
        }
    });
    std::size_t best = 0;
    for (std::size_t k = 1; k < shortlist; ++k) {
        // Equal cost: a row that can still be hidden, then the better first step.
        const bool possibleOverNot = ranks[order[k]].possible && !ranks[order[best]].possible;
        if (costs[k] < costs[best] || (costs[k] == costs[best] && possibleOverNot)) {
            best = k;
        }
    }
    return pool[order[best]].code;
}

}  // namespace

RowCode EncodeRow(const PegRow& row, int fieldCount) {
    RowCode code = 0;
    for (int i = 1; i <= fieldCount; ++i) {
        code |= static_cast<RowCode>(row[i].colour - 1) << (3 * (i - 1));
    }
    return code;
}

PegRow DecodeRow(RowCode code, int fieldCount) {
    PegRow row;
    for (int i = 1; i <= fieldCount; ++i) {
        row[i].colour = static_cast<std::int32_t>((code >> (3 * (i - 1))) & 7u) + 1;
    }
    return row;
}

int MarkerIndex(RowCode guess, RowCode hidden, int fieldCount) {
    return Scorer(fieldCount)(MakeRow(guess, fieldCount), MakeRow(hidden, fieldCount));
}

RowCode ComputeOpeningRow(const GameSettings& settings) {
    const Board board{settings.fieldCount, settings.colourCount, settings.repeatsAllowed};
    const Scorer score(board.fieldCount);
    // Moving fields or renaming colours maps the board onto itself, so one row per shape of
    // repeats (colour multiplicities, largest first) stands for all rows of that shape.
    std::vector<std::vector<int>> shapes;
    std::vector<int> shape;
    auto addShapes = [&](auto& self, int left, int largest) -> void {
        if (left == 0) {
            if (static_cast<int>(shape.size()) <= board.colourCount) {
                shapes.push_back(shape);
            }
            return;
        }
        for (int m = std::min(left, largest); m >= 1; --m) {
            shape.push_back(m);
            self(self, left - m, m);
            shape.pop_back();
        }
    };
    addShapes(addShapes, board.fieldCount, board.fieldCount);

    std::uint64_t spaceSize = 0;
    {
        auto count = [&spaceSize](const Row&) { ++spaceSize; };
        ForEachHiddenRow(board, 0, board.colourCount, {}, count);
    }
    const bool mostParts = spaceSize <= MostPartsLimit;
    std::vector<Row> space;
    std::vector<Row> pool;
    std::optional<Lookahead> lookahead;
    if (mostParts && board.allRowCount() <= AllRowsPoolLimit) {
        auto keep = [&space](const Row& row) { space.push_back(row); };
        ForEachHiddenRow(board, 0, board.colourCount, {}, keep);
        pool = CandidatePool(board, space);
        lookahead.emplace(score, pool);
    }
    Rank best;
    std::uint64_t bestCost = 0;
    bool first = true;
    for (const std::vector<int>& multiplicities : shapes) {
        std::vector<int> colours;
        for (std::size_t colour = 0; colour < multiplicities.size(); ++colour) {
            colours.insert(colours.end(), static_cast<std::size_t>(multiplicities[colour]),
                           static_cast<int>(colour));
        }
        const Row guess = MakeRow(DigitsCode(colours), board.fieldCount);
        std::array<std::array<std::uint64_t, MarkerBins>, 2> bins{};
        RunOnTwoThreads(spaceSize >= ParallelScanFrom, [&](int part) {
            auto& mine = bins[static_cast<std::size_t>(part)];
            auto visit = [&](const Row& row) {
                ++mine[static_cast<std::size_t>(score(guess, row))];
            };
            const int c = board.colourCount;
            ForEachHiddenRow(board, part == 0 ? 0 : c / 2, part == 0 ? c / 2 : c, {}, visit);
        });
        Rank rank{0, 0, board.isHiddenRowShape(guess.code), guess.code};
        for (std::size_t b = 0; b < MarkerBins; ++b) {
            const std::uint64_t size = bins[0][b] + bins[1][b];
            rank.parts += size != 0 ? 1 : 0;
            rank.sumSquares += size * size;
        }
        // Small boards: the shape whose game, played out with the solver's own choices,
        // takes the fewest rows over all hidden rows.
        const std::uint64_t cost = lookahead ? lookahead->costAfter(guess, space) : 0;
        if (first || cost < bestCost || (cost == bestCost && IsBetter(rank, best, mostParts))) {
            best = rank;
            bestCost = cost;
            first = false;
        }
    }
    return best.code;
}

std::optional<RowCode> OpeningRowFromTable(const GameSettings& settings) {
    for (const Opening& opening : OpeningTable()) {
        if (opening.fieldCount == settings.fieldCount &&
            opening.colourCount == settings.colourCount &&
            opening.repeatsAllowed == settings.repeatsAllowed) {
            RowCode code = 0;
            for (std::size_t i = 0; i < opening.row.size(); ++i) {
                code |= static_cast<RowCode>(opening.row[i] - '1') << (3 * i);
            }
            return code;
        }
    }
    return std::nullopt;
}

namespace {

// The checked rows as constraints on the hidden row; rows holding a colour outside the board are
// left out. Nothing when some row has markers no row can earn.
std::optional<std::vector<Constraint>> ConstraintsOf(const Board& board,
                                                     std::span<const ScoredRow> checked) {
    std::vector<Constraint> constraints;
    for (const ScoredRow& scored : checked) {
        if (scored.exact < 0 || scored.colourOnly < 0 ||
            scored.exact + scored.colourOnly > board.fieldCount) {
            return std::nullopt;
        }
        bool usable = true;
        for (int i = 1; i <= board.fieldCount; ++i) {
            usable = usable && scored.guess[i].colour >= 1 &&
                     scored.guess[i].colour <= board.colourCount;
        }
        if (usable) {
            constraints.push_back(
                {MakeRow(EncodeRow(scored.guess, board.fieldCount), board.fieldCount),
                 scored.exact * 9 + scored.colourOnly});
        }
    }
    return constraints;
}

}  // namespace

PegRow SuggestGuess(const GameSettings& settings, std::span<const ScoredRow> checked) {
    if (!IsValidSettings(settings)) {
        return PegRow{};
    }
    const Board board{settings.fieldCount, settings.colourCount, settings.repeatsAllowed};
    const Scorer score(board.fieldCount);

    // Markers no row can earn say that no hidden row fits (and would read as others).
    const std::optional<std::vector<Constraint>> constraints = ConstraintsOf(board, checked);
    if (!constraints || constraints->empty()) {
        return DecodeRow(OpeningRow(settings), board.fieldCount);
    }
    const Sample possible = CollectPossible(board, *constraints);
    if (possible.total == 0) {
        return DecodeRow(OpeningRow(settings), board.fieldCount);
    }
    return DecodeRow(ChooseGuess(board, score, *constraints, possible), board.fieldCount);
}

std::uint64_t CountPossibleRows(const GameSettings& settings, std::span<const ScoredRow> checked) {
    if (!IsValidSettings(settings)) {
        return 0;
    }
    const Board board{settings.fieldCount, settings.colourCount, settings.repeatsAllowed};
    const std::optional<std::vector<Constraint>> constraints = ConstraintsOf(board, checked);
    if (!constraints) {
        return 0;
    }
    if (constraints->empty()) {
        // Every row that can be hidden: c^n with repeats, c!/(c-n)! without.
        std::uint64_t count = 1;
        for (int i = 0; i < board.fieldCount; ++i) {
            count *= static_cast<std::uint64_t>(board.repeatsAllowed ? board.colourCount
                                                                     : board.colourCount - i);
        }
        return count;
    }
    std::array<std::uint64_t, 2> counts{};
    const int c = board.colourCount;
    RunOnTwoThreads(board.allRowCount() >= ParallelScanFrom, [&](int part) {
        std::uint64_t& mine = counts[static_cast<std::size_t>(part)];
        auto visit = [&mine](const Row&) { ++mine; };
        ForEachHiddenRow(board, part == 0 ? 0 : c / 2, part == 0 ? c / 2 : c, *constraints, visit);
    });
    return counts[0] + counts[1];
}
