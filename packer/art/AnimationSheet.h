#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace packer {

/// One picture of a sheet: where it lies in the image, and where the figure's foot point lies relative to its top-left
/// corner. All in pixels, y down, as in the image.
struct SheetFrame {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int footX = 0;
    int footY = 0;
};

/// A named clip of a sheet, with its pictures for each of the art package's eight directions.
struct SheetSection {
    enum class Play { Loop, Once, BackAndForth };

    /// The art package counts its directions clockwise from facing left.
    static constexpr int kDirections = 8;

    std::string name;
    int frames = 0;
    float seconds = 0;
    Play play = Play::Loop;
    /// By the package's direction, then by frame. A direction without pictures is empty.
    std::array<std::vector<std::optional<SheetFrame>>, kDirections> pictures;

    bool HasDirection(int direction) const { return !pictures.at(direction).empty(); }
    /// The direction itself, or the first that has pictures, for the townsfolk that face one way only.
    int DirectionOr(int direction) const;
    /// The frames in the order they show: forth and back again for a clip that swings.
    std::vector<int> ShownOrder() const;
};

/// An animation definition of the art package: the text file beside its sheet that cuts the sheet into clips.
struct AnimationSheet {
    /// The text file, and the image it cuts, both in the art package.
    std::filesystem::path file;
    std::filesystem::path image;
    std::vector<SheetSection> sections;

    const SheetSection* Find(std::string_view name) const;

    /// `name` is the file's path below `animations/`, without ".txt": "avatar/male/longsword". Raises a SourceError
    /// that names the file, and its line where there is one.
    static AnimationSheet Read(const std::filesystem::path& art, const std::string& name);
};

/// The width and height that a PNG file's header gives. Raises a SourceError for a file that is not one.
std::array<int, 2> PngSize(const std::filesystem::path& file);

}  // namespace packer
