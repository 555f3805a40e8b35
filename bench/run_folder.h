// A folder of the benchmark run's own for the files the benchmarks write, so that runs at the
// same time on one machine never write the same file: made in the temporary folder on first use,
// removed with what it holds when the run ends.
#pragma once

#include <filesystem>

namespace bench {

// Empty when no folder could be made.
const std::filesystem::path& RunFolder();

}  // namespace bench
