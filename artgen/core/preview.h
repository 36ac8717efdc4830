#pragma once
// Pictures for people: a contact sheet per family of resources, and dressed
// characters composed from the generated layers, so the art can be judged at a glance.

#include <filesystem>
#include <string>
#include <vector>

namespace artgen::preview {

// The contact-sheet group of a sheet path: "Sprites/ojos/ojos_12" -> "ojos",
// "Sprites/ojos/ojosCompra_3" -> "ojosCompra", "Sprites/ojos/ojos" -> "ojos-sheet".
std::string groupOf(const std::string& resourcePath);

// One PNG per group into `previewDir`, read back from the sheets under `assets`.
// Returns the error messages of groups that could not be drawn.
std::vector<std::string> writeContactSheets(const std::filesystem::path& assets,
                                            const std::filesystem::path& previewDir,
                                            const std::vector<std::string>& sheetPaths, int threads);

// "default-look.png", "example-look.png", "looks.png" (five random dressed
// characters over backgrounds), "face-zoom.png" (the default, example and first
// random face as the editor's face zoom shows them) and "showcase.png" (all seven
// looks at half size on one strip), composed from whatever layers exist under `assets`.
std::vector<std::string> writeLooks(const std::filesystem::path& assets,
                                    const std::filesystem::path& previewDir);

}  // namespace artgen::preview
