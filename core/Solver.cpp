// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Solver.h"

// How the hint is found. The checked rows are turned into constraints (a guess and the marker
// code it earned), and the rows that can still be hidden are enumerated by a depth-first walk
// that fills the last field first, so rows come out in ascending code order; a branch is cut as
// soon as its filled fields rule out a constraint, and the first field's colours are read off
// bit masks. Beyond 16384 possible rows only a sample is kept: the rows whose fixed hash lies
// below a limit that is halved until they fit. Each candidate guess is ranked by how it splits
// the possible rows by markers: the most parts (while at most 3000 rows are possible), then the
// smallest expected part (the sum of the squared part sizes), then a row that could be hidden,
// then the lowest code. Small boards try every row as a candidate; big ones a sample of the
// possible rows and a fixed spread of 100 others drawn by the game's own random generator.
// When every possible row is known and the work is small, the best ten candidates are each
// played out to the end with that one-step choice, and the one needing the fewest rows in all
// wins. Two threads share the scan (the last field's colours, in fixed halves) and the ranking
// (the candidates, in fixed halves), so the result never depends on their timing.
//
// Measured with the bench preset (build/bench/tools/solver/solver_play), 2026-12-13:
//   4 fields, 6 colours, repeats, every hidden row: average 4.3642 rows, worst 6
//   5 fields, 8 colours, no repeats, 300 rows:      average 5.1133, worst 7
//   6 fields, 6 colours, no repeats, 200 rows:      average 5.5050, worst 7
//   8 fields, 8 colours, repeats, 30 rows:          average 7.1000, worst 9
// A hint takes 0.5 ms on average on 4x6 and 30 ms on 8x8 (a shared, busy two-core machine).

#include <algorithm>
#include <array>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "core/OpeningRows.h"
#include "core/RowCode.h"
#include "core/UProcedury.h"

namespace {

// Candidate pools and sample sizes. Together they bound one suggestion to a few million
// comparisons of two rows and the memory to a few MiB, on every board.
constexpr std::uint64_t AllRowsPoolLimit = 4096;             // every row is a candidate up to this
constexpr std::size_t PossibleSampleCap = 16384;             // possible rows kept while scanning
constexpr std::size_t EvaluationCap = 8192;                  // rows a candidate is scored against
constexpr std::size_t PossibleCandidateCap = 600;            // possible rows tried as the guess
constexpr int ExtraCandidates = 100;                         // other rows tried on big boards
constexpr std::uint32_t ExtraCandidatesSeed = 12345;         // fixed: the hint is repeatable
constexpr std::size_t MostPartsLimit = 3000;                 // beyond it the expected size decides
constexpr int LookaheadCandidates = 10;                      // best rows played out to the end
constexpr std::uint64_t LookaheadBudget = 15'000'000;        // pool * possible * candidates
constexpr std::uint64_t SampledLookaheadBudget = 2'000'000;  // the same, on big boards
constexpr std::uint64_t ParallelScanFrom = 1u << 18;         // rows of the space
constexpr std::uint64_t ParallelScoreFrom = 1u << 18;        // comparisons

struct Board {
    int fieldCount;
    int colourCount;
    bool repeatsAllowed;

    explicit Board(const GameSettings& settings)
        : fieldCount(settings.fieldCount),
          colourCount(settings.colourCount),
          repeatsAllowed(settings.repeatsAllowed) {}

    // Every row a player can enter, repeats or not: the rows a guess is chosen from.
    std::uint64_t allRowCount() const {
        std::uint64_t count = 1;
        for (int i = 0; i < fieldCount; ++i) {
            count *= static_cast<std::uint64_t>(colourCount);
        }
        return count;
    }
    // Every row the game can hide.
    std::uint64_t hiddenRowCount() const {
        std::uint64_t count = 1;
        for (int i = 0; i < fieldCount; ++i) {
            count *= static_cast<std::uint64_t>(repeatsAllowed ? colourCount : colourCount - i);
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

// A checked row: the hidden row earns `markers` against `guess`.
struct Constraint {
    CompactRow guess;
    int markers;
    int exact;   // ExactOf(markers)
    int common;  // the colours guess and hidden row share: exact plus colour-only
};

Constraint MakeConstraint(const CompactRow& guess, int markers) {
    return {guess, markers, ExactOf(markers), ExactOf(markers) + ColourOnlyOf(markers)};
}

// The checked rows as constraints; rows holding a colour outside the board tell nothing and
// are left out. Nothing when some row has markers no row can earn.
std::optional<std::vector<Constraint>> ConstraintsOf(const Board& board,
                                                     std::span<const ScoredRow> checked) {
    std::vector<Constraint> constraints;
    for (const ScoredRow& scored : checked) {
        // Such markers would otherwise read as others (0 dark and 9 pale as 1 dark).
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
            const RowCode code = EncodeRow(scored.guess, board.fieldCount);
            constraints.push_back(MakeConstraint(MakeCompactRow(code, board.fieldCount),
                                                 MarkerCode(scored.exact, scored.colourOnly)));
        }
    }
    return constraints;
}

// ---- the walk over the possible rows ----

// The fields a walk has filled so far: the last ones of the row, field n first.
struct RowSoFar {
    RowCode code = 0;
    ColourCounts counts = 0;
    unsigned used = 0;   // bit k: colour index k is in a filled field
    RowCode filled = 0;  // the low bits of the filled groups

    RowSoFar with(int group, int colour) const {
        return {code | (static_cast<RowCode>(colour) << (3 * group)), WithColour(counts, colour),
                used | (1u << colour), filled | (1u << (3 * group))};
    }
};

// Calls visit(row) for every row that can be hidden and fits every constraint, among those
// whose last field (the highest group) has a colour index in [lastFrom, lastTo), in ascending
// code order.
template <typename Visit>
class Walker {
public:
    Walker(const Board& board, std::span<const Constraint> constraints, Visit& visit)
        : m_board(board), m_constraints(constraints), m_visit(visit) {}

    void run(int lastFrom, int lastTo) {
        walk(m_board.fieldCount - 1, RowSoFar{}, lastFrom, lastTo);
    }

private:
    // Fills `group` with each colour of [from, to), then the groups below it with any colour.
    void walk(int group, const RowSoFar& row, int from, int to) {
        if (group == 0) {
            const unsigned colours = ((1u << to) - 1u) & ~((1u << from) - 1u);
            firstField(row, m_board.repeatsAllowed ? colours : colours & ~row.used);
            return;
        }
        if (row.filled != 0 && !mayFit(row, group + 1)) {
            return;
        }
        for (int colour = from; colour < to; ++colour) {
            if (!m_board.repeatsAllowed && (row.used & (1u << colour)) != 0) {
                continue;
            }
            walk(group - 1, row.with(group, colour), 0, m_board.colourCount);
        }
    }

    // Dark markers and common colours only grow as fields are filled, each by at most one per
    // field: a constraint out of reach with `empty` fields left cuts the branch.
    bool mayFit(const RowSoFar& row, int empty) const {
        const int filledCount = CountFields(row.filled);
        for (const Constraint& c : m_constraints) {
            const int exact =
                filledCount - CountFields(DifferingFields(c.guess.code, row.code, row.filled));
            const int common = CommonColours(c.guess.counts, row.counts);
            if (exact > c.exact || exact + empty < c.exact || common > c.common ||
                common + empty < c.common) {
                return false;
            }
        }
        return true;
    }

    // Field 1, the last to fill: each constraint says directly which of the `allowed` colours
    // (bit k: colour index k) may go there.
    void firstField(const RowSoFar& row, unsigned allowed) const {
        const int filledCount = CountFields(row.filled);
        for (const Constraint& c : m_constraints) {
            const int needExact =
                c.exact -
                (filledCount - CountFields(DifferingFields(c.guess.code, row.code, row.filled)));
            const int needCommon = c.common - CommonColours(c.guess.counts, row.counts);
            if (needExact < 0 || needExact > 1 || needCommon < 0 || needCommon > 1) {
                return;
            }
            const unsigned same = 1u << (c.guess.code & 7u);
            const unsigned adds = ColoursFewerThan(row.counts, c.guess.counts);
            allowed &= (needExact != 0 ? same : ~same) & (needCommon != 0 ? adds : ~adds);
            if (allowed == 0) {
                return;
            }
        }
        for (int colour = 0; allowed != 0; ++colour, allowed >>= 1) {
            if ((allowed & 1u) != 0) {
                m_visit(CompactRow{row.code | static_cast<RowCode>(colour),
                                   WithColour(row.counts, colour)});
            }
        }
    }

    const Board& m_board;
    std::span<const Constraint> m_constraints;
    Visit& m_visit;
};

template <typename Visit>
void ForEachHiddenRow(const Board& board, int lastFrom, int lastTo,
                      std::span<const Constraint> constraints, Visit& visit) {
    Walker<Visit>(board, constraints, visit).run(lastFrom, lastTo);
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

// Calls visit(part, row) for every possible row, the last field's colours split in two fixed
// halves: part 0 walks the lower half, part 1 the upper one.
template <typename Visit>
void ForEachHiddenRowOnTwoThreads(const Board& board, std::span<const Constraint> constraints,
                                  Visit visit) {
    const int half = board.colourCount / 2;
    RunOnTwoThreads(board.allRowCount() >= ParallelScanFrom, [&](int part) {
        auto visitPart = [&](const CompactRow& row) { visit(part, row); };
        ForEachHiddenRow(board, part == 0 ? 0 : half, part == 0 ? half : board.colourCount,
                         constraints, visitPart);
    });
}

bool FitsAll(const Scorer& score, std::span<const Constraint> constraints, const CompactRow& row) {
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
    std::vector<CompactRow> rows;
    std::uint64_t total = 0;
    std::uint64_t hashLimit = 1ull << 32;

    bool complete() const { return rows.size() == total; }

    void add(const CompactRow& row, std::size_t cap) {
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
        std::erase_if(rows, [this](const CompactRow& r) { return RowHash(r.code) >= hashLimit; });
    }
};

Sample CollectPossible(const Board& board, std::span<const Constraint> constraints) {
    std::array<Sample, 2> parts;
    ForEachHiddenRowOnTwoThreads(board, constraints, [&](int part, const CompactRow& row) {
        parts[static_cast<std::size_t>(part)].add(row, PossibleSampleCap);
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
std::vector<CompactRow> Thinned(std::span<const CompactRow> rows, std::size_t cap) {
    std::vector<CompactRow> kept(rows.begin(), rows.end());
    std::uint64_t limit = 1ull << 32;
    while (kept.size() > cap) {
        limit /= 2;
        std::erase_if(kept, [limit](const CompactRow& r) { return RowHash(r.code) >= limit; });
    }
    return kept;
}

bool ContainsCode(std::span<const CompactRow> sorted, RowCode code) {
    const auto it = std::lower_bound(sorted.begin(), sorted.end(), code,
                                     [](const CompactRow& r, RowCode c) { return r.code < c; });
    return it != sorted.end() && it->code == code;
}

// ---- ranking a guess ----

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

// The rank of a guess whose markers split rows into parts of the sizes `bins` holds.
template <typename Count>
Rank RankOfParts(const std::array<Count, MarkerCodeCount>& bins, bool possible, RowCode code) {
    Rank rank{0, 0, possible, code};
    for (const Count b : bins) {
        rank.parts += b != 0 ? 1 : 0;
        rank.sumSquares += static_cast<std::uint64_t>(b) * b;
    }
    return rank;
}

Rank RankGuess(const Scorer& score, const CompactRow& guess, bool possible,
               std::span<const CompactRow> set) {
    std::array<std::uint32_t, MarkerCodeCount> bins{};
    for (const CompactRow& row : set) {
        ++bins[static_cast<std::size_t>(score(guess, row))];
    }
    return RankOfParts(bins, possible, guess.code);
}

// The ranks of every candidate against `set`, in candidate order.
std::vector<Rank> RankAll(const Scorer& score, std::span<const CompactRow> candidates,
                          std::span<const std::uint8_t> possible, std::span<const CompactRow> set) {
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

// ---- playing out to the end ----

// Splits `set` (ascending) by the markers `guess` earns against each row; parts keep the order.
std::array<std::vector<CompactRow>, MarkerCodeCount> SplitBy(const Scorer& score,
                                                             const CompactRow& guess,
                                                             std::span<const CompactRow> set) {
    std::array<std::vector<CompactRow>, MarkerCodeCount> parts;
    for (const CompactRow& row : set) {
        parts[static_cast<std::size_t>(score(guess, row))].push_back(row);
    }
    return parts;
}

// Plays the one-step choice to the end on every row of `set` (ascending, complete) and
// returns the number of rows it takes in all.
class Lookahead {
public:
    Lookahead(const Scorer& score, std::span<const CompactRow> pool)
        : m_score(score), m_pool(pool) {}

    std::uint64_t costAfter(const CompactRow& guess, std::span<const CompactRow> set) const {
        const int won = MarkerCode(m_score.fieldCount(), 0);
        const auto parts = SplitBy(m_score, guess, set);
        std::uint64_t cost = set.size();
        for (std::size_t markers = 0; markers < parts.size(); ++markers) {
            if (static_cast<int>(markers) != won && !parts[markers].empty()) {
                cost += costToSolve(parts[markers]);
            }
        }
        return cost;
    }

private:
    std::uint64_t costToSolve(std::span<const CompactRow> set) const {
        if (set.size() <= 2) {
            return set.size() == 1 ? 1 : 3;  // guess one of the two, then the other if needed
        }
        return costAfter(choose(set), set);
    }

    // The pool is in ascending code order, so a possible row that puts every row of the set in
    // a part of its own cannot be beaten by any row after it.
    CompactRow choose(std::span<const CompactRow> set) const {
        Rank best;
        bool first = true;
        for (const CompactRow& guess : m_pool) {
            const Rank rank = RankGuess(m_score, guess, ContainsCode(set, guess.code), set);
            if (first || IsBetter(rank, best, true)) {
                best = rank;
                first = false;
                if (best.possible && static_cast<std::size_t>(best.parts) == set.size()) {
                    break;
                }
            }
        }
        return MakeCompactRow(best.code, m_score.fieldCount());
    }

    const Scorer& m_score;
    std::span<const CompactRow> m_pool;
};

// ---- choosing the guess ----

// The committed opening row of `settings` (core/OpeningRows); nothing for a setting the table
// does not hold.
std::optional<RowCode> OpeningRowFromTable(const GameSettings& settings) {
    for (const Opening& opening : OpeningTable()) {
        if (opening.fieldCount == settings.fieldCount &&
            opening.colourCount == settings.colourCount &&
            opening.repeatsAllowed == settings.repeatsAllowed) {
            PegRow row;
            for (std::size_t i = 0; i < opening.row.size(); ++i) {
                row[static_cast<int>(i) + 1].colour = opening.row[i] - '0';
            }
            return EncodeRow(row, settings.fieldCount);
        }
    }
    return std::nullopt;
}

RowCode OpeningRow(const GameSettings& settings) {
    if (const std::optional<RowCode> fromTable = OpeningRowFromTable(settings)) {
        return *fromTable;
    }
    return ComputeOpeningRow(settings);
}

// The candidate pool, in ascending code order: every row on small boards; otherwise a sample of
// the possible rows and a fixed spread of other rows.
std::vector<CompactRow> CandidatePool(const Board& board, std::span<const CompactRow> evaluation) {
    std::vector<CompactRow> pool;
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
            pool.push_back(MakeCompactRow(code, board.fieldCount));
        }
        return pool;
    }
    pool = Thinned(evaluation, PossibleCandidateCap);
    RandomSource spread([] { return ExtraCandidatesSeed; });
    spread.Reseed();
    for (int k = 0; k < ExtraCandidates; ++k) {
        RowCode code = 0;
        for (int i = 0; i < board.fieldCount; ++i) {
            code |= spread.Random(static_cast<std::uint32_t>(board.colourCount)) << (3 * i);
        }
        pool.push_back(MakeCompactRow(code, board.fieldCount));
    }
    std::sort(pool.begin(), pool.end(),
              [](const CompactRow& a, const CompactRow& b) { return a.code < b.code; });
    return pool;
}

// Which candidates could be the hidden row: looked up when every possible row is known,
// otherwise checked against the constraints.
std::vector<std::uint8_t> MarkPossible(const Board& board, const Scorer& score,
                                       std::span<const Constraint> constraints,
                                       std::span<const CompactRow> pool,
                                       std::span<const CompactRow> evaluation, bool exact) {
    std::vector<std::uint8_t> isPossible(pool.size());
    for (std::size_t i = 0; i < pool.size(); ++i) {
        isPossible[i] =
            exact ? ContainsCode(evaluation, pool[i].code)
                  : (board.isHiddenRowShape(pool[i].code) && FitsAll(score, constraints, pool[i]));
    }
    return isPossible;
}

// Whether playing the best candidates out to the end fits the budget of row comparisons.
bool LookaheadAffordable(const Board& board, std::size_t poolSize, std::size_t evaluationSize) {
    const std::uint64_t work = static_cast<std::uint64_t>(poolSize) * evaluationSize *
                               static_cast<std::uint64_t>(LookaheadCandidates);
    const std::uint64_t budget =
        board.allRowCount() <= AllRowsPoolLimit ? LookaheadBudget : SampledLookaheadBudget;
    return work <= budget;
}

// The best few candidates by one step, each played out to the end on every possible row (the
// complete `evaluation`) with the one-step choice; the one needing the fewest rows in all.
RowCode BestPlayedOut(const Scorer& score, std::span<const CompactRow> pool,
                      std::span<const Rank> ranks, std::span<const CompactRow> evaluation) {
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

RowCode ChooseGuess(const Board& board, const Scorer& score,
                    std::span<const Constraint> constraints, const Sample& possible) {
    if (possible.total <= 2) {
        return possible.rows.front().code;  // either of two is as good as any other row
    }
    const std::vector<CompactRow> evaluation = Thinned(possible.rows, EvaluationCap);
    const bool exact = possible.complete() && evaluation.size() == possible.rows.size();
    const std::vector<CompactRow> pool = CandidatePool(board, evaluation);
    const std::vector<std::uint8_t> isPossible =
        MarkPossible(board, score, constraints, pool, evaluation, exact);
    const bool mostParts = possible.total <= MostPartsLimit;
    const std::vector<Rank> ranks = RankAll(score, pool, isPossible, evaluation);
    if (exact && mostParts && LookaheadAffordable(board, pool.size(), evaluation.size())) {
        return BestPlayedOut(score, pool, ranks, evaluation);
    }
    return ranks[BestOf(ranks, mostParts)].code;
}

// One row per shape of colour repeats (the multiplicities of its colours, largest first), as
// colour indexes: moving fields or renaming colours maps the board onto itself, so such a row
// stands for every row of its shape.
std::vector<PegRow> RowsOfEveryShape(const Board& board) {
    std::vector<PegRow> rows;
    std::vector<int> shape;
    auto addShapes = [&](auto& self, int left, int largest) -> void {
        if (left == 0) {
            if (static_cast<int>(shape.size()) <= board.colourCount) {
                PegRow row;
                int field = 1;
                for (std::size_t colour = 0; colour < shape.size(); ++colour) {
                    for (int k = 0; k < shape[colour]; ++k) {
                        row[field++].colour = static_cast<int>(colour) + 1;
                    }
                }
                rows.push_back(row);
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
    return rows;
}

}  // namespace

RowCode ComputeOpeningRow(const GameSettings& settings) {
    const Board board(settings);
    const Scorer score(board.fieldCount);
    const std::uint64_t spaceSize = board.hiddenRowCount();
    const bool mostParts = spaceSize <= MostPartsLimit;
    std::vector<CompactRow> space;
    std::vector<CompactRow> pool;
    std::optional<Lookahead> lookahead;
    if (mostParts && board.allRowCount() <= AllRowsPoolLimit) {
        auto keep = [&space](const CompactRow& row) { space.push_back(row); };
        ForEachHiddenRow(board, 0, board.colourCount, {}, keep);
        pool = CandidatePool(board, space);
        lookahead.emplace(score, pool);
    }
    Rank best;
    std::uint64_t bestCost = 0;
    bool first = true;
    for (const PegRow& shape : RowsOfEveryShape(board)) {
        const CompactRow guess =
            MakeCompactRow(EncodeRow(shape, board.fieldCount), board.fieldCount);
        std::array<std::array<std::uint64_t, MarkerCodeCount>, 2> bins{};
        RunOnTwoThreads(spaceSize >= ParallelScanFrom, [&](int part) {
            auto& mine = bins[static_cast<std::size_t>(part)];
            auto visit = [&](const CompactRow& row) {
                ++mine[static_cast<std::size_t>(score(guess, row))];
            };
            const int c = board.colourCount;
            ForEachHiddenRow(board, part == 0 ? 0 : c / 2, part == 0 ? c / 2 : c, {}, visit);
        });
        std::array<std::uint64_t, MarkerCodeCount> sizes{};
        for (std::size_t markers = 0; markers < sizes.size(); ++markers) {
            sizes[markers] = bins[0][markers] + bins[1][markers];
        }
        const Rank rank = RankOfParts(sizes, board.isHiddenRowShape(guess.code), guess.code);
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

std::uint64_t CountPossibleRows(const GameSettings& settings, std::span<const ScoredRow> checked) {
    if (!IsValidSettings(settings)) {
        return 0;
    }
    const Board board(settings);
    const std::optional<std::vector<Constraint>> constraints = ConstraintsOf(board, checked);
    if (!constraints) {
        return 0;
    }
    if (constraints->empty()) {
        return board.hiddenRowCount();
    }
    std::array<std::uint64_t, 2> counts{};
    ForEachHiddenRowOnTwoThreads(board, *constraints, [&counts](int part, const CompactRow&) {
        ++counts[static_cast<std::size_t>(part)];
    });
    return counts[0] + counts[1];
}

PegRow SuggestGuess(const GameSettings& settings, std::span<const ScoredRow> checked) {
    if (!IsValidSettings(settings)) {
        return PegRow{};
    }
    const Board board(settings);
    const std::optional<std::vector<Constraint>> constraints = ConstraintsOf(board, checked);
    // No row fits markers no row can earn, and no checked row tells anything: the opening row.
    if (!constraints || constraints->empty()) {
        return DecodeRow(OpeningRow(settings), board.fieldCount);
    }
    const Sample possible = CollectPossible(board, *constraints);
    if (possible.total == 0) {
        return DecodeRow(OpeningRow(settings), board.fieldCount);
    }
    const Scorer score(board.fieldCount);
    return DecodeRow(ChooseGuess(board, score, *constraints, possible), board.fieldCount);
}
