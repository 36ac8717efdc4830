/*
 * Runs the generator: it collects the jobs of each family, refuses duplicate paths, keeps those
 * matching the `only` prefix, and makes them on several threads. List mode prints what would be
 * made; otherwise sheets and files are written, and previews are read back from them afterwards.
 * Failures inside the workers are gathered under a lock and reported at the end, and the return
 * value is 0 only when there were none.
 */
#include "core/runner.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <ostream>
#include <set>

#include "core/art.h"
#include "core/files.h"
#include "core/pack.h"
#include "core/parallel.h"
#include "core/preview.h"

namespace artgen {
namespace {

namespace fs = std::filesystem;

// Every family's resources, families in name order so runs list the same way.
Registry collect(std::vector<FamilyEntry> all) {
  std::sort(all.begin(), all.end(),
            [](const FamilyEntry& a, const FamilyEntry& b) { return std::string(a.name) < b.name; });
  Registry registry;
  for (const FamilyEntry& family : all) family.add(registry);
  return registry;
}

// Both kinds of job share one `seen` set, so a sheet and a file with the same path also clash. A
// path made three times is still reported once.
std::vector<std::string> duplicatePaths(const Registry& registry) {
  std::set<std::string> seen, duplicates;
  for (const Job& job : registry.jobs()) {
    if (!seen.insert(job.resourcePath).second) duplicates.insert(job.resourcePath);
  }
  for (const auto& file : registry.files()) {
    if (!seen.insert(file.relativePath).second) duplicates.insert(file.relativePath);
  }
  return {duplicates.begin(), duplicates.end()};
}

// Packs only to learn the atlas size. Without a visible picture the text says 1x1, the default
// size of a Packing.
std::string describe(const std::vector<Picture>& pictures) {
  std::vector<Size> sizes;
  for (const Picture& p : pictures) sizes.push_back({p.width, p.height});
  const Packing packing = pack(sizes);
  return std::to_string(pictures.size()) + (pictures.size() == 1 ? " picture, " : " pictures, ") +
         std::to_string(packing.width) + "x" + std::to_string(packing.height) + " px";
}

// Runs a sound-like file job into a scratch file, then copies it in only if it changed.
uintmax_t writeFileJob(const Registry::FileJob& job, const fs::path& root, const fs::path& scratch) {
  const fs::path target = root / job.relativePath;
  fs::path temporary = scratch / job.relativePath;
  // The relative path may contain folders, and the job's writer is given a path whose folder
  // already exists.
  fs::create_directories(temporary.parent_path());
  job.write(temporary);
  const std::string bytes = readFile(temporary);
  fs::remove(temporary);
  // In list mode the root is empty: the file is still made, to measure it, but nothing is copied
  // to the output.
  if (!root.empty()) writeIfChanged(target, bytes);
  return bytes.size();
}

}  // namespace

int run(const RunOptions& options, const std::vector<FamilyEntry>& families, std::ostream& out,
        std::ostream& err) {
  const auto started = std::chrono::steady_clock::now();
  const Registry registry = collect(families);
  if (const auto duplicates = duplicatePaths(registry); !duplicates.empty()) {
    for (const std::string& path : duplicates) err << "artgen: two families make " << path << "\n";
    return 1;
  }
  // These pointers refer into `registry`, which is const and lives until the end of the run.
  std::vector<const Job*> jobs;
  for (const Job& job : registry.jobs()) {
    if (job.resourcePath.starts_with(options.only)) jobs.push_back(&job);
  }
  std::vector<const Registry::FileJob*> files;
  for (const auto& file : registry.files()) {
    if (file.relativePath.starts_with(options.only)) files.push_back(&file);
  }
  if (!options.list && options.out.empty()) {
    err << "artgen: say where to write with --out DIR (or use --list)\n";
    return 1;
  }
  const int threads = options.threads > 0 ? options.threads : defaultThreads();
  // The process id keeps runs going on at the same time out of each other's scratch files.
  const fs::path scratch = fs::temp_directory_path() / ("artgen-" + std::to_string(::getpid()));
  const fs::path root = options.list ? fs::path() : options.out;

  std::mutex errorsMutex;
  std::vector<std::string> errors;
  const auto fail = [&](const std::string& message) {
    std::lock_guard lock(errorsMutex);
    errors.push_back(message);
  };
  const size_t total = jobs.size() + files.size();
  std::vector<std::string> lines(total);
  // One index range covers both lists: with 3 jobs and 2 files, i = 3 is the first file.
  // Exceptions are caught inside because parallelFor's work must not throw, and each item writes
  // only its own line.
  parallelFor(total, threads, [&](size_t i) {
    try {
      if (i < jobs.size()) {
        const Job& job = *jobs[i];
        const std::vector<Picture> pictures = job.make();
        if (options.list) {
          lines[i] = job.resourcePath + "  " + describe(pictures);
        } else {
          writeSheet(root, job.resourcePath, pictures, options.pngAtlases ? AtlasFormat::Png : job.format);
        }
      } else {
        const auto& file = *files[i - jobs.size()];
        const uintmax_t bytes = writeFileJob(file, root, scratch);
        lines[i] = file.relativePath + "  " + std::to_string(bytes) + " bytes";
      }
    } catch (const std::exception& e) {
      fail((i < jobs.size() ? jobs[i]->resourcePath : files[i - jobs.size()]->relativePath) + ": " +
           e.what());
    }
  });
  std::error_code ignored;
  // The error code overload does not throw on a file system error, so a failed cleanup does not
  // fail the run.
  fs::remove_all(scratch, ignored);

  if (options.list) {
    for (const std::string& line : lines) {
      // An item that failed left its line empty and is reported among the errors instead.
      if (!line.empty()) out << line << "\n";
    }
  } else if (!options.preview.empty()) {
    std::vector<std::string> sheets;
    for (const Job* job : jobs) sheets.push_back(job->resourcePath);
    for (const std::string& e : preview::writeContactSheets(root, options.preview, sheets, threads)) {
      fail(e);
    }
    // Looks combine layers from several families, so they are made only when the run was not
    // narrowed by a prefix.
    if (options.only.empty()) {
      for (const std::string& e : preview::writeLooks(root, options.preview)) fail(e);
    }
  }
  // Threads finish in varying order; sorting gives the same report for the same failures.
  std::sort(errors.begin(), errors.end());
  for (const std::string& e : errors) err << "artgen: " << e << "\n";
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // The time is cut, not rounded, to tenths: 12.37 prints as 12.3.
  err << "artgen: " << jobs.size() << " sheets, " << files.size() << " files on " << threads
      << " threads in " << static_cast<int>(seconds * 10) / 10.0 << " s"
      << (errors.empty() ? "" : ", " + std::to_string(errors.size()) + " failed") << "\n";
  return errors.empty() ? 0 : 1;
}

}  // namespace artgen
