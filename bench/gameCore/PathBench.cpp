/*
 * Compares the game's own path search with Boost.Graph's A* on the same large map, and times a
 * search that cannot succeed. CellGraph and its iterator present the navigation grid as a Boost
 * graph without storing edges: neighbours are asked for when a cell's edges are listed, and
 * weights when an edge is looked at. The graph_traits specialisation and the free functions after
 * it are what astar_search works through. The first two benchmarks take their ends from the same
 * route, so their times can be set against each other.
 */
#include <chrono>
#include <limits>

#include <benchmark/benchmark.h>
#include <boost/graph/astar_search.hpp>
#include <boost/graph/graph_traits.hpp>
#include <boost/iterator/counting_iterator.hpp>
#include <boost/iterator/iterator_facade.hpp>
#include <boost/property_map/function_property_map.hpp>
#include <boost/property_map/property_map.hpp>

#include "gameCore/support/LargeMap.h"
#include "gameCore/world/Tilemap/GameTilemap.h"
#include "gameCore/world/Tilemap/TNStaggered.h"
#include "support/Figure.h"
#include "support/ProcessorClock.h"

namespace bench {

/// A map grid seen as a graph: its cells, each with an edge to every neighbour that lies in the map and is not
/// blocked, weighted by the step's cost.
struct CellGraph {
    // Not owned: the tilemap behind the grid must outlive the graph and its iterators.
    const game::TNStaggered* nav = nullptr;
};

// Carries the direction along with the two cells, because the step's cost is looked up by
// direction.
struct CellEdge {
    std::int32_t source = 0;
    std::int32_t target = 0;
    std::int32_t direction = 0;
    bool operator==(const CellEdge&) const = default;
};

/// The walkable neighbours of one cell, in the order of the directions.
class CellEdgeIterator
    : public boost::iterator_facade<CellEdgeIterator, CellEdge, boost::forward_traversal_tag, CellEdge> {
public:
    // Stands at direction 8, so it compares equal to an end iterator.
    CellEdgeIterator() = default;
    CellEdgeIterator(const game::TNStaggered* nav, std::int32_t source, std::int32_t direction)
        : mSource(source), mDirection(direction) {
        // The neighbours are fetched once, for a begin iterator, and copied along with it. An end
        // iterator starts at 8 and skips the query.
        if (direction < kDirections) nav->GetWalkableNeighbours(source, mNeighbours);
        // Puts a begin iterator on its first open neighbour: if entries 0 and 1 are negative, it
        // starts at 2. If all eight are negative, it reaches 8 and the range is empty.
        SkipClosed();
    }

private:
    friend class boost::iterator_core_access;
    static constexpr std::int32_t kDirections = 8;

    CellEdge dereference() const { return {mSource, mNeighbours[static_cast<std::size_t>(mDirection)], mDirection}; }
    // Compares directions only, so both iterators must belong to the same cell.
    bool equal(const CellEdgeIterator& other) const { return mDirection == other.mDirection; }
    void increment() {
        ++mDirection;
        SkipClosed();
    }
    // Negative entries mark closed directions. The bound is tested first, so the array is never
    // read at index 8.
    void SkipClosed() {
        while (mDirection < kDirections && mNeighbours[static_cast<std::size_t>(mDirection)] < 0) ++mDirection;
    }

    std::array<std::int32_t, kDirections> mNeighbours{};
    std::int32_t mSource = 0;
    std::int32_t mDirection = kDirections;
};

}  // namespace bench

namespace boost {

// Has to stand in namespace boost and before the first use of Traits below.
template <>
struct graph_traits<bench::CellGraph> {
    using vertex_descriptor = std::int32_t;
    using edge_descriptor = bench::CellEdge;
    using directed_category = directed_tag;
    using edge_parallel_category = disallow_parallel_edge_tag;
    // The search needs both abilities: listing all vertices to reset their records, and listing
    // out edges to expand a cell.
    struct traversal_category : incidence_graph_tag, vertex_list_graph_tag {};
    using out_edge_iterator = bench::CellEdgeIterator;
    using vertex_iterator = counting_iterator<std::int32_t>;
    using degree_size_type = std::int32_t;
    using vertices_size_type = std::int32_t;
    using edges_size_type = std::int32_t;
    // Cell indices start at 0, so -1 can't be a cell.
    static vertex_descriptor null_vertex() { return -1; }
};

}  // namespace boost

namespace bench {

using Traits = boost::graph_traits<CellGraph>;

// This and the functions below live in the namespace of CellGraph, where Boost finds them by
// argument-dependent lookup.
std::pair<Traits::vertex_iterator, Traits::vertex_iterator> vertices(const CellGraph& g) {
    return {Traits::vertex_iterator(0), Traits::vertex_iterator(g.nav->GridCount())};
}
std::int32_t num_vertices(const CellGraph& g) {
    return g.nav->GridCount();
}
// The 8 must equal the iterator's kDirections, or the end would not be met.
std::pair<CellEdgeIterator, CellEdgeIterator> out_edges(std::int32_t v, const CellGraph& g) {
    return {CellEdgeIterator(g.nav, v, 0), CellEdgeIterator(g.nav, v, 8)};
}
// There is no stored count: the edges are walked, which costs a neighbour query.
std::int32_t out_degree(std::int32_t v, const CellGraph& g) {
    const auto [begin, end] = out_edges(v, g);
    return static_cast<std::int32_t>(std::distance(begin, end));
}
std::int32_t source(const CellEdge& e, const CellGraph&) {
    return e.source;
}
std::int32_t target(const CellEdge& e, const CellGraph&) {
    return e.target;
}

namespace {

using engine::IVec2;

// The map's row width, used to turn a cell into its index. It must agree with the grid's own
// numbering.
constexpr int kCols = 1000;

std::unique_ptr<game::GameTilemap> LargeMap() {
    auto tilemap = test::LargeMapBlocks();
    // The search goes through Navigation(), so it is set up here, outside the measured loops.
    tilemap->InitNavigation();
    return tilemap;
}

struct Route {
    IVec2 start;
    IVec2 end;
};

/// Across the map between two walls, as far as a tap on the world map sends the player.
constexpr Route kAcross{{100, 220}, {900, 390}};

// Takes the cell that SamplePosition gives for the wished one, so a route need not start or end
// exactly at the coordinates written down.
IVec2 Free(const game::ITilemapNavigation& nav, IVec2 cell) {
    IVec2 free;
    nav.SamplePosition(cell, free, 64 * 10);
    return free;
}

// Boost passes the heuristic by value, so it holds just a pointer and an index and is cheap to
// copy.
class Heuristic : public boost::astar_heuristic<CellGraph, float> {
public:
    Heuristic(const game::TNStaggered& nav, std::int32_t goal) : mNav(&nav), mGoal(goal) {}
    float operator()(std::int32_t v) const { return mNav->ValuationDistance(v, mGoal); }

private:
    const game::TNStaggered* mNav;
    std::int32_t mGoal;
};

// Carries no data: throwing it is the usual way to leave a Boost search early, which otherwise
// goes on until its queue is empty.
struct FoundGoal {};

class GoalVisitor : public boost::default_astar_visitor {
public:
    explicit GoalVisitor(std::int32_t goal) : mGoal(goal) {}
    // Called when a cell is taken from the queue, not when it is first seen. By then the goal's
    // chain of predecessors is recorded.
    void examine_vertex(std::int32_t v, const CellGraph&) const {
        if (v == mGoal) throw FoundGoal();
    }

private:
    std::int32_t mGoal;
};

void FindPathOnLargeMap(benchmark::State& state) {
    const auto tilemap = LargeMap();
    const auto& nav = *tilemap->Navigation();
    const IVec2 start = Free(nav, kAcross.start);
    const IVec2 end = Free(nav, kAcross.end);
    // Kept across iterations, so that its memory can be reused.
    std::vector<IVec2> wayPoints;
    for ([[maybe_unused]] auto iteration : state) {
        if (!nav.FindPath(start, end, wayPoints)) state.SkipWithError("no path");
        benchmark::DoNotOptimize(wayPoints.data());
    }
}
BENCHMARK(FindPathOnLargeMap)->Unit(benchmark::kMillisecond);

/// The same search by Boost.Graph, with its own records for every cell of the map, and the same way points. It asks
/// the grid's own class, not the interface, for neighbours, costs and estimates.
void BoostAstarOnLargeMap(benchmark::State& state) {
    const auto tilemap = LargeMap();
    // The cast to a reference throws std::bad_cast if the map's navigation is of another class.
    const auto& nav = dynamic_cast<const game::TNStaggered&>(*tilemap->Navigation());
    const CellGraph graph{&nav};
    const IVec2 startCell = Free(nav, kAcross.start);
    const IVec2 endCell = Free(nav, kAcross.end);
    // Row by row: cell (100, 220) has index 100 + 220 * 1000 = 220100.
    const std::int32_t start = startCell.x + startCell.y * kCols;
    const std::int32_t goal = endCell.x + endCell.y * kCols;
    const auto count = static_cast<std::size_t>(nav.GridCount());
    // One record per cell, allocated outside the measured loop. The search resets all three arrays
    // itself at the start of each run, and that resetting is measured.
    std::vector<std::int32_t> predecessors(count);
    std::vector<float> distances(count);
    std::vector<float> costs(count);
    // No weights are stored: the cost is worked out from the edge's direction on each look.
    const auto weight = boost::make_function_property_map<CellEdge, float>(
        [&nav](const CellEdge& e) { return nav.GetNeighboringGridGv(static_cast<game::CDirection>(e.direction)); });
    std::vector<IVec2> wayPoints;
    for ([[maybe_unused]] auto iteration : state) {
        bool isFound = false;
        try {
            // Cells are numbered from 0 without gaps, so a cell's number is also its index into
            // the arrays. Infinity marks cells not reached yet.
            boost::astar_search(graph, start, Heuristic(nav, goal),
                                boost::weight_map(weight)
                                    .vertex_index_map(boost::typed_identity_property_map<std::int32_t>())
                                    .predecessor_map(predecessors.data())
                                    .distance_map(distances.data())
                                    .rank_map(costs.data())
                                    .visitor(GoalVisitor(goal))
                                    .distance_inf(std::numeric_limits<float>::infinity()));
        } catch (const FoundGoal&) {
            // The exception is the success case; a normal return means that the queue ran empty
            // without the goal.
            isFound = true;
        }
        if (!isFound) state.SkipWithError("no path");
        wayPoints.clear();
        // Predecessors lead backwards, so the points come out goal first. For a path start, A,
        // goal the loop adds the goal and A, and the start is added after it.
        for (std::int32_t v = goal; v != start; v = predecessors[static_cast<std::size_t>(v)]) {
            wayPoints.push_back(nav.GetGridCenterPositionByGridIndex(v));
        }
        wayPoints.push_back(nav.GetGridCenterPositionByGridIndex(start));
        benchmark::DoNotOptimize(wayPoints.data());
    }
}
BENCHMARK(BoostAstarOnLargeMap)->Unit(benchmark::kMillisecond);

/// A goal walled in on every side: the search expands as many cells as it may, and gives up.
void FindPathExhaustingExpansions(benchmark::State& state) {
    auto tilemap = LargeMap();
    const IVec2 start = Free(*tilemap->Navigation(), {500, 900});
    // Not passed through Free, which could give another cell than the one that is walled in.
    const IVec2 goal{505, 960};
    test::WallIn(*tilemap, goal);
    const auto& nav = *tilemap->Navigation();

    std::vector<IVec2> wayPoints;
    double seconds = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const auto before = ProcessorClock::now();
        // Here a found path is the error: the time would no longer be that of a search that gives
        // up.
        if (nav.FindPath(start, goal, wayPoints)) state.SkipWithError("the goal was reached");
        seconds += std::chrono::duration<double>(ProcessorClock::now() - before).count();
    }
    constexpr double kMillisecondsPerSecond = 1000;
    // The mean per iteration: 0.5 s over 100 iterations gives 5 ms.
    state.counters["path_worst_ms"] = seconds * kMillisecondsPerSecond / static_cast<double>(state.iterations());
}
BENCHMARK(FindPathExhaustingExpansions)->Unit(benchmark::kMillisecond);

// Benchmarks and counters are named by string, so renaming a function or a counter key above means
// changing these too.
const Figure kVersusBoost = Figure::Ratio("path_vs_boost_astar", "FindPathOnLargeMap", "BoostAstarOnLargeMap");
const Figure kWorst = Figure::Counter("path_worst_ms", "FindPathExhaustingExpansions");

}  // namespace
}  // namespace bench
