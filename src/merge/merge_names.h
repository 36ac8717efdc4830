#pragma once
// The names the merge board looks up in its scene and resources.

namespace lf::merge {

// Tag of the board's slots; a slot's name ends in its 1-based number after
// the first kSlotNumberAt characters ("Espacio_7").
inline constexpr const char* kSlotTag = "EspacioSpawn";
inline constexpr int kSlotNumberAt = 8;
// Tag of the bin a cat is dropped on to delete it, and its pictures while
// nothing and while a cat hovers over it.
inline constexpr const char* kBinTag = "BotonBorrarGatoMerge";
inline constexpr const char* kBinClosed = "Sprites/merge/basurero#basurero_0";
inline constexpr const char* kBinOpen = "Sprites/merge/basurero#basurero_1";
// A slot's picture, and the one it shows while a cat it can merge with hovers over it.
inline constexpr const char* kSlotPicture = "Sprites/merge/slot#slot_0";
inline constexpr const char* kSlotHighlighted = "Sprites/merge/slot#slot_1";
// Tag every cat carries (set on the cat template).
inline constexpr const char* kCatTag = "GatoMerge";
// The cat pictures in level order, each named kPicturePrefix + level; the
// same names are the catalogue items a new level unlocks.
inline constexpr const char* kCatPictures = "Sprites/animal/animalCompra";
inline constexpr const char* kPicturePrefix = "animalCompra_";
inline constexpr int kLevelNumberAt = 13;
// Animation trigger fired on a cat that has just merged.
inline constexpr const char* kMergeTrigger = "merge";
// Triggers of the spawn button's animation: a cat dropped, or none could be.
inline constexpr const char* kSpawnTrigger = "spawn";
inline constexpr const char* kSpawnRefusedTrigger = "sinCargas";
// Seconds between two new charges.
inline constexpr float kChargePeriod = 3.0f;

}  // namespace lf::merge
