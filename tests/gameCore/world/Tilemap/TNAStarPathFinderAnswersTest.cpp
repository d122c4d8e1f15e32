#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Random.h"
#include "gameConfigs/MapFile.h"
#include "gameCore/support/LargeMap.h"
#include "gameCore/support/TilemapPicture.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::IVec2;

/// The answers of the path finder as it stood before it was made faster, one search a line: the map, the start and
/// the goal cells, then "none" or the way points. Made once; a change to the finder must give the same.
const fs::path kRecordedAnswers = fs::path(DAVO_TEST_DATA_DIR) / "gameCore/world/Tilemap/PathFinderAnswers.txt";

struct NamedMap {
    std::string name;
    std::unique_ptr<GameTilemap> tilemap;
};

std::unique_ptr<GameTilemap> TilemapOfFile(const fs::path& file) {
    const auto map = data::config::MapFile::Load(file);
    auto tilemap = std::make_unique<GameTilemap>();
    tilemap->colsCount = map.ColsCount();
    tilemap->rowsCount = map.RowsCount();
    tilemap->tileWidth = map.TileWidth();
    tilemap->tileHeight = map.TileHeight();
    tilemap->blockData = map.BlockData();
    return tilemap;
}

IVec2 DrawCell(const GameTilemap& tilemap) {
    return {engine::Random::Range(0, tilemap.colsCount), engine::Random::Range(0, tilemap.rowsCount)};
}

/// A cell drawn until it is free; one draw in ten is kept as it comes, blocked or not.
IVec2 DrawStandingCell(const GameTilemap& tilemap) {
    IVec2 cell = DrawCell(tilemap);
    if (engine::Random::Range(0, 10) == 0) return cell;
    const auto& grid = *tilemap.Navigation();
    for (int tries = 0; tries < 50 && grid.GetBlockValue(cell.x, cell.y) == kGridBlocked; ++tries) {
        cell = DrawCell(tilemap);
    }
    return cell;
}

std::string Answer(const std::string& mapName, const GameTilemap& tilemap, IVec2 start, IVec2 goal) {
    std::vector<IVec2> wayPoints;
    const bool isFound = tilemap.Navigation()->FindPath(start, goal, wayPoints);
    std::ostringstream line;
    line << mapName << ' ' << start.x << ' ' << start.y << ' ' << goal.x << ' ' << goal.y;
    if (!isFound) {
        line << " none";
        return line.str();
    }
    for (const IVec2 point : wayPoints) line << ' ' << point.x << ' ' << point.y;
    return line.str();
}

/// Every map of the content and the benchmark's map, each searched from a seeded draw of starts and goals, some of
/// them blocked, and a few goals walled in on copies of the maps.
std::vector<std::string> Answers() {
    std::vector<NamedMap> maps;
    for (const auto& entry : fs::directory_iterator(fs::path(DAVO_CONTENT_DIR) / "maps")) {
        if (entry.path().extension() == ".json") maps.push_back({entry.path().stem().string(), TilemapOfFile(entry)});
    }
    std::ranges::sort(maps, {}, &NamedMap::name);
    maps.push_back({"large", test::LargeMapBlocks()});

    std::vector<std::string> answers;
    std::uint32_t seed = 100;
    for (NamedMap& map : maps) {
        GameTilemap& tilemap = *map.tilemap;
        const bool isLarge = map.name == "large";
        tilemap.InitNavigation();
        engine::Random::Seed(++seed);
        for (int search = 0; search < 60; ++search) {
            const IVec2 start = DrawStandingCell(tilemap);
            IVec2 goal = DrawStandingCell(tilemap);
            // On the large map most goals lie within reach of the expansion limit, and some far away.
            if (isLarge && search % 4 != 0) {
                goal = glm::clamp(start + IVec2(engine::Random::Range(-80, 80), engine::Random::Range(-160, 160)),
                                  IVec2(0), IVec2(tilemap.colsCount - 1, tilemap.rowsCount - 1));
                tilemap.Navigation()->SamplePosition(goal, goal, 64 * 10);
            }
            answers.push_back(Answer(map.name, tilemap, start, goal));
        }

        // Goals walled in, among them the benchmark's, whose search spends every expansion.
        std::vector<std::pair<IVec2, IVec2>> walledIn{
            {DrawStandingCell(tilemap), {tilemap.colsCount / 2, tilemap.rowsCount / 2}}};
        if (isLarge) walledIn.push_back({{500, 900}, {505, 960}});
        for (auto [start, goal] : walledIn) {
            auto walled = std::make_unique<GameTilemap>();
            walled->colsCount = tilemap.colsCount;
            walled->rowsCount = tilemap.rowsCount;
            walled->tileWidth = tilemap.tileWidth;
            walled->tileHeight = tilemap.tileHeight;
            walled->blockData = tilemap.blockData;
            test::WallIn(*walled, goal);
            walled->InitNavigation();
            tilemap.Navigation()->SamplePosition(start, start, 64 * 10);
            answers.push_back(Answer(map.name + "-walled", *walled, start, goal));
        }
    }
    return answers;
}

TEST(TNAStarPathFinderAnswersTest, EverySearchGivesTheRecordedWayPoints) {
    std::ifstream file(kRecordedAnswers);
    ASSERT_TRUE(file) << kRecordedAnswers;
    std::vector<std::string> recorded;
    for (std::string line; std::getline(file, line);) recorded.push_back(line);

    const std::vector<std::string> answers = Answers();
    ASSERT_EQ(answers.size(), recorded.size());
    for (std::size_t i = 0; i < answers.size(); ++i) {
        ASSERT_EQ(answers[i], recorded[i]) << "search " << i + 1;
    }
    // The record holds enough of every kind of answer to mean something.
    const auto isNone = [](const std::string& line) { return line.ends_with(" none"); };
    EXPECT_GT(std::ranges::count_if(recorded, isNone), 20);
    EXPECT_GT(std::ranges::count_if(recorded, std::not_fn(isNone)), 200);
}

}  // namespace
}  // namespace game
