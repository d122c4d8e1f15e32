#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/BundleWriter.h"
#include "engine/assets/ContentCheck.h"

namespace packer {

/// A fault in a source file, told with its place so that the person who wrote it can mend it.
class SourceError : public std::runtime_error {
public:
    /// A line of 0 stands for the whole file.
    SourceError(std::filesystem::path file, int line, const std::string& message)
        : std::runtime_error(message), mFile(std::move(file)), mLine(line) {}

    const std::filesystem::path& File() const { return mFile; }
    int Line() const { return mLine; }

private:
    std::filesystem::path mFile;
    int mLine;
};

/// One bundle to make: its name, all that decides its bytes, and the work. A bundle whose inputs and recipe are as at
/// the last run is not made again.
struct BundlePlan {
    /// As the game loads it: "units/1001".
    std::string name;
    /// Every file whose content goes into it.
    std::vector<std::filesystem::path> inputs;
    /// Whatever else decides its content, such as settings that lie outside the inputs.
    std::string recipe;
    /// Adds the assets. It raises a SourceError for a fault in an input. It runs on a thread of its own, beside the
    /// builds of other plans.
    std::function<void(engine::BundleWriter&)> build;
    /// Where a problem that the packer finds in one of the finished assets lies in the inputs. `asset` is the asset's
    /// name and `problem.place` a JSON pointer into it. May be left out: the problem is then told at the first input.
    std::function<SourceError(engine::AssetKind kind, const std::string& asset, const engine::ContentProblem& problem)>
        locate;
};

}  // namespace packer
