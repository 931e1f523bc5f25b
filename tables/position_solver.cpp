#include "tables/position_solver.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <limits>
#include <stdexcept>
#include <string>

#include "positions/position_index.h"

namespace hanoi4::engine {

namespace {

using index::Index;

// The peg that stands for `peg` when the target is `target`: the two trade places, so that one
// table, whose goal is peg 4, serves every target.
int relabel(int peg, int target) noexcept {
    if (peg == target) {
        return 4;
    }
    return peg == 4 ? target : peg;
}

// Discs 1..discs of `position` with `target` as peg 4, in a table of `tableDiscs` ≥ discs discs.
// The discs above stand on the target, where the fewest moves leave them: a path that moved them
// would, without their moves, still take the smaller discs to the target.
Index indexOf(const Position& position, int discs, int target, int tableDiscs) noexcept {
    Index index = 0;
    for (int disc = tableDiscs; disc >= 1; --disc) {
        const int peg = disc <= discs ? relabel(position.pegOf(disc), target) : 4;
        index = (index << 2) | static_cast<Index>(peg - 1);
    }
    return index;
}

// Adds up move counts that cannot overflow a run's 64 bits: a group's count doubles with each
// disc, and a sum past this is never the least anyway.
constexpr std::int64_t tooMany = std::numeric_limits<std::int64_t>::max() / 4;

std::int64_t sum(std::int64_t a, std::int64_t b) noexcept {
    return std::min(a + b, tooMany);
}

int otherPeg(int a, int b, int c) noexcept {
    return 10 - a - b - c;
}

}  // namespace

int tableDiscsFor(int discs) noexcept {
    return discs > exactRange ? boundedTableDiscs : std::max(discs, 1);
}

int tableDiscsFor(const Position& position) noexcept {
    return tableDiscsFor(position.discs());
}

std::optional<std::int64_t> fewestMovesFrom(ExactTables& tables, const Position& position) {
    const int discs = position.discs();
    if (discs > exactRange) {
        return std::nullopt;
    }
    return tables.table(discs).distance(indexOf(position, discs, 4, discs));
}

std::optional<std::int64_t> fewestMovesIfBuilt(const ExactTables& tables,
                                               const Position& position) noexcept {
    const int discs = position.discs();
    const ExactTables::Table* table = tables.builtTable(discs);
    if (table == nullptr) {
        return std::nullopt;
    }
    return table->distance(indexOf(position, discs, 4, discs));
}

Farthest farthestFromTower(ExactTables& tables, int discs, int peg) {
    if (peg < 1 || peg > pegCount) {
        throw std::out_of_range("a tower stands on peg 1 to 4, not " + std::to_string(peg));
    }
    const DistanceTable::Farthest& found = tables.table(discs).farthest();
    std::vector<int> pegs(static_cast<std::size_t>(discs));
    for (int disc = 1; disc <= discs; ++disc) {
        const auto toGoal = static_cast<int>((found.example >> (2 * (disc - 1))) & 3U) + 1;
        pegs[static_cast<std::size_t>(disc - 1)] = relabel(toGoal, peg);
    }
    return {found.distance, found.count, Position::fromPegs(pegs)};
}

std::int64_t approximateBound(int discs) noexcept {
    if (!isValidDiscCount(discs)) {
        return 0;
    }
    std::int64_t bound = discs;
    for (int k = 1; k < discs; ++k) {
        bound += fewestMoves(k);
    }
    return bound;
}

// The method, and why it is bounded. Gathering discs 1..m from where they stand onto a peg t
// costs C(m, t), the least of:
//  - for m within the table, the table's distance;
//  - with disc m on t: C(m − 1, t);
//  - with disc m elsewhere: C(m − 1, s) + 1 + FS(m − 1) for a peg s apart from t and disc m's
//    peg, gathering the others on s, moving disc m and bringing them over as a tower;
//  - with none of discs k + 1..m on a peg s ≠ t: C(k, s) + T + FS(k), gathering the upper k on
//    s, moving discs k + 1..m onto t on the other three pegs in T moves as three pegs allow
//    (each disc j not on its target costs 2^(j − 1 − k)), and the upper k back as a tower.
// Larger discs never stand in the way of smaller ones, so each is a legal way, and the method
// moves as the least of them says. By the second and third, C(m, t) ≤ B(m − 1) + 1 + FS(m − 1)
// where B(m − 1) bounds C(m − 1, ·), and B(0) = 0; so C(n, 4) ≤ n + FS(1) + … + FS(n − 1) =
// approximateBound(n). Within the table the distance is the least, so no more than that either.
Solution solveWithExactTop(ExactTables& tables, const Position& position, int exactDiscs) {
    const int discs = position.discs();
    if (exactDiscs < 0 || exactDiscs > std::min(discs, int{exactRange})) {
        throw std::out_of_range("the table can place 0 to " +
                                std::to_string(std::min(discs, int{exactRange})) +
                                " discs here, not " + std::to_string(exactDiscs));
    }
    return detail::solveWithTable(exactDiscs > 0 ? &tables.table(exactDiscs) : nullptr, position,
                                  exactDiscs);
}

std::optional<std::int64_t> solutionLengthIfBuilt(const ExactTables& tables,
                                                  const Position& position) {
    const int exactDiscs = tableDiscsFor(position);
    const DistanceTable* table = tables.builtTable(exactDiscs);
    if (table == nullptr) {
        return std::nullopt;
    }
    return detail::solveWithTable(table, position, exactDiscs).length();
}

Solution detail::solveWithTable(const DistanceTable* table, const Position& position,
                                int exactDiscs) {
    const int discs = position.discs();
    Solution solution(position);
    solution.fewest_ = exactDiscs == discs;
    solution.tableDiscs_ = exactDiscs;
    using Choice = Solution::Choice;
    const auto at = [](int m, int peg) { return static_cast<std::size_t>(m * 5 + peg); };
    std::vector<std::int64_t> cost(at(discs + 1, 0), 0);
    solution.choices_.assign(at(discs + 1, 0), Choice{});
    if (exactDiscs > 0) {
        solution.table_ = table;
        // Each count is a walk through the table: only the one read when the table places
        // every disc, else all that the method may weigh.
        for (int m = exactDiscs == discs ? discs : 1; m <= exactDiscs; ++m) {
            for (int t = exactDiscs == discs ? 4 : 1; t <= pegCount; ++t) {
                cost[at(m, t)] = table->distance(indexOf(position, m, t, exactDiscs));
            }
        }
    }
    for (int m = exactDiscs + 1; m <= discs; ++m) {
        const int peg = position.pegOf(m);
        for (int t = 1; t <= pegCount; ++t) {
            std::int64_t& best = cost[at(m, t)];
            Choice& choice = solution.choices_[at(m, t)];
            if (peg == t) {
                best = cost[at(m - 1, t)];
                choice = {Choice::Kind::Stay};
                continue;
            }
            best = tooMany;
            for (int s = 1; s <= pegCount; ++s) {
                if (s == t || s == peg) {
                    continue;
                }
                const std::int64_t aside = sum(cost[at(m - 1, s)], 1 + fewestMoves(m - 1));
                if (aside < best) {
                    best = aside;
                    choice = {Choice::Kind::Aside, static_cast<std::int8_t>(s)};
                }
            }
            for (int s = 1; s <= pegCount; ++s) {
                if (s == t) {
                    continue;
                }
                // The group grows downwards from disc m while no disc of it stands on s.
                std::int64_t group = 0;
                int target = t;
                for (int j = m; j >= 1 && position.pegOf(j) != s && group < best; --j) {
                    const int from = position.pegOf(j);
                    group = sum(group, group);
                    if (from != target) {
                        group = sum(group, 1);
                        target = otherPeg(s, target, from);
                    }
                    const int k = j - 1;
                    const std::int64_t way = sum(sum(cost[at(k, s)], group), fewestMoves(k));
                    if (way < best) {
                        best = way;
                        choice = {Choice::Kind::Group, static_cast<std::int8_t>(s),
                                  static_cast<std::int16_t>(k)};
                    }
                }
            }
        }
    }
    solution.length_ = cost[at(discs, 4)];
    solution.tasks_.push_back(
        {Solution::Task::Kind::Gather, static_cast<std::int16_t>(discs), 0, 0, 4});
    return solution;
}

Solution solve(ExactTables& tables, const Position& position) {
    return solveWithExactTop(tables, position, tableDiscsFor(position));
}

std::optional<Move> hint(ExactTables& tables, const Position& position) {
    return solve(tables, position).next();
}

std::optional<Move> Solution::exactStep(int discs, int peg) {
    assert(table_ != nullptr);
    // The first move in peg order that comes one nearer; the discs above `discs` never do.
    const auto step = table_->downhill(indexOf(position_, discs, peg, tableDiscs_));
    if (!step) {
        return std::nullopt;
    }
    assert(step->disc <= discs);
    return Move{static_cast<std::int16_t>(step->disc),
                static_cast<std::int16_t>(relabel(static_cast<int>(step->from) + 1, peg)),
                static_cast<std::int16_t>(relabel(static_cast<int>(step->to) + 1, peg))};
}

void Solution::expand(const Task& task) {
    using Kind = Task::Kind;
    const auto narrow = [](int value) { return static_cast<std::int8_t>(value); };
    const auto count = [](int value) { return static_cast<std::int16_t>(value); };
    const int n = task.count;
    // Pushed last to first, so that the first part is made first.
    switch (task.kind) {
        case Kind::Gather: {
            if (n == 0) {
                return;
            }
            const Choice& choice = choices_[static_cast<std::size_t>(n * 5 + task.to)];
            const int spare = choice.spare;
            switch (choice.kind) {
                case Choice::Kind::Exact:
                    tasks_.push_back({Kind::Exact, task.count, 0, 0, task.to});
                    return;
                case Choice::Kind::Stay:
                    tasks_.push_back({Kind::Gather, count(n - 1), 0, 0, task.to});
                    return;
                case Choice::Kind::Aside: {
                    const int from = position_.pegOf(n);
                    tasks_.push_back({Kind::Tower4, count(n - 1), 0, narrow(spare), task.to,
                                      narrow(from), narrow(otherPeg(spare, task.to, from))});
                    tasks_.push_back({Kind::Single, 0, 0, narrow(from), task.to});
                    tasks_.push_back({Kind::Gather, count(n - 1), 0, 0, narrow(spare)});
                    return;
                }
                case Choice::Kind::Group: {
                    const int k = choice.split;
                    int a = 1;
                    while (a == spare || a == task.to) {
                        ++a;
                    }
                    tasks_.push_back({Kind::Tower4, count(k), 0, narrow(spare), task.to, narrow(a),
                                      narrow(otherPeg(spare, task.to, a))});
                    tasks_.push_back(
                        {Kind::Group, task.count, count(k), 0, task.to, narrow(spare)});
                    tasks_.push_back({Kind::Gather, count(k), 0, 0, narrow(spare)});
                    return;
                }
            }
            return;
        }
        case Kind::Group: {
            if (n == task.low) {
                return;
            }
            const int from = position_.pegOf(n);
            if (from == task.to) {
                tasks_.push_back({Kind::Group, count(n - 1), task.low, 0, task.to, task.a});
                return;
            }
            const int other = otherPeg(task.a, task.to, from);
            tasks_.push_back(
                {Kind::Tower3, count(n - 1 - task.low), 0, narrow(other), task.to, narrow(from)});
            tasks_.push_back({Kind::Single, 0, 0, narrow(from), task.to});
            tasks_.push_back({Kind::Group, count(n - 1), task.low, 0, narrow(other), task.a});
            return;
        }
        case Kind::Tower4: {
            if (n <= 1) {
                if (n == 1) {
                    tasks_.push_back({Kind::Single, 0, 0, task.from, task.to});
                }
                return;
            }
            // As Solver::fewest moves a tower: the upper discs aside, the rest on three pegs.
            const std::int16_t upper = fewestSplit(n);
            tasks_.push_back({Kind::Tower4, upper, 0, task.a, task.to, task.from, task.b});
            tasks_.push_back({Kind::Tower3, count(n - upper), 0, task.from, task.to, task.b});
            tasks_.push_back({Kind::Tower4, upper, 0, task.from, task.a, task.to, task.b});
            return;
        }
        case Kind::Tower3: {
            if (n == 0) {
                return;
            }
            tasks_.push_back({Kind::Tower3, count(n - 1), 0, task.a, task.to, task.from});
            tasks_.push_back({Kind::Single, 0, 0, task.from, task.to});
            tasks_.push_back({Kind::Tower3, count(n - 1), 0, task.from, task.a, task.to});
            return;
        }
        case Kind::Exact:
        case Kind::Single:
            assert(false && "made by next()");
            return;
    }
}

std::optional<Move> Solution::next() {
    using Kind = Task::Kind;
    while (!tasks_.empty()) {
        const Task task = tasks_.back();
        std::optional<Move> move;
        if (task.kind == Kind::Single) {
            tasks_.pop_back();
            move = position_.moveBetween(task.from, task.to);
        } else if (task.kind == Kind::Exact) {
            move = exactStep(task.count, task.to);
            if (!move) {
                tasks_.pop_back();
                continue;
            }
        } else {
            tasks_.pop_back();
            expand(task);
            continue;
        }
        assert(move);
        position_.apply(*move);
        ++made_;
        return move;
    }
    return std::nullopt;
}

void showSolution(TowerState& state, StepHook& hook, Solution solution, std::int64_t from) {
    if (from < 0 || from > solution.length()) {
        throw std::out_of_range("a solution of " + std::to_string(solution.length()) +
                                " moves has no move " + std::to_string(from));
    }
    // Stops at the end too, so that a solution shorter than it says cannot hold the caller here.
    while (solution.made() < from && solution.next()) {
    }
    placePosition(state, solution.position());
    state.steps = from;
    hook.cetak();
    Solver solver(state, hook);
    while (const auto move = solution.next()) {
        solver.checkedMove(move->from, move->to);
    }
    hook.cetak();
    hook.finished();
}

}  // namespace hanoi4::engine
