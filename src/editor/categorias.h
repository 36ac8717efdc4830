#pragma once
// The dress-up vocabulary: the 23 editing categories in the order of a saved
// character's parts, the category lists the controllers test by substring,
// and the rules that turn item names into picture paths and back.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

// A list of category names joined by "_". A category belongs to it when the
// text holds its name anywhere (so "ojo" belongs wherever "ojos" does).
struct ListaCategorias {
  std::string_view texto;
  bool contiene(std::string_view categoria) const { return texto.find(categoria) != std::string_view::npos; }
};

namespace categorias {

// Parts with no initial position, which cannot be moved up or down.
inline constexpr ListaCategorias itemsNoP{
    "sticker_piel_letras_fondo_extra_animal_personaje_comida_texto_base_manoD_manoI"};
// Parts whose stored position belongs to the layer's parent; their layer has
// a sub-layer category + "_0" reset with it.
inline constexpr ListaCategorias categoriasEspecial{"_ojoI_ojoD"};
// Left and right variants sharing one picture family.
inline constexpr ListaCategorias categoriasConLados{"mangaD_mangaI_manoI_manoD"};
// Items that are stickers of the scene, not parts of the character.
inline constexpr ListaCategorias itemsDrag{"sticker_extra_muebles_ventana_estantes_comida_animal_texto"};
// Opening one of these zooms to the face.
inline constexpr ListaCategorias itemsCara{
    "blush_lentes_ojos_boca_cejas_cabelloFrente_gorro_collar_cachetes_mascarilla__aretes_orejas_cuernos_nariz"};
// Texts of the two lists each controller keeps for itself.
inline constexpr std::string_view kItemsColor = "cejas_cuernos_alas_cabelloFrente_cabelloAtras_colitas_cuerpo";
inline constexpr std::string_view kItemsPorComprar = "alas_bolsa_ojos_cuernos";

// The editing categories in their fixed order.
const std::vector<std::string>& edicion();

// The hands layer, the sub-layers and the scene's picture objects.
inline constexpr std::string_view kManos = "manos";
inline constexpr std::string_view kCuerpo = "cuerpo";
inline constexpr std::string_view kCuerpo1 = "cuerpo_1";
inline constexpr std::string_view kCabeza = "cabeza";
inline constexpr std::string_view kSueter = "sueter";
inline constexpr std::string_view kSueter0 = "sueter_0";
inline constexpr std::string_view kFondo = "fondo";
inline constexpr std::string_view kPiso = "piso";
inline constexpr std::string_view kBase = "base";
// The empty picture's name; a name holding kManosBase means it too.
inline constexpr std::string_view kMascara = "mascara";
// The resource of the empty picture, for when the shared pictures are absent.
inline constexpr std::string_view kRutaMascara = "Sprites/mascara";
inline constexpr std::string_view kManosBase = "manosBASE";
// Marks the catalogue family of an item name.
inline constexpr std::string_view kCompra = "Compra";

}  // namespace categorias

// `text` with every occurrence of `what` removed.
std::string quitarTodo(std::string text, std::string_view what);

// The picture resource path of item `indice` of `tema` ("cuerpo" or
// "alasCompra"): "Sprites/" + base + "/" + base + suffix + "_" + indice.
std::string rutaDeItem(std::string_view tema, int indice);

// The item number in `nombre` after `prefijo` (category + suffix + "_"), when
// the rest of the name is a plain decimal number; nothing otherwise.
std::optional<int> numeroDeItem(std::string_view nombre, std::string_view prefijo);

// The item name behind the first picture of a two-picture sheet: one final
// "_0" that follows "_" and digits goes ("sueter_12_0" -> "sueter_12",
// "cuerpo_0_0" -> "cuerpo_0"); any other name is returned unchanged.
std::string sinSufijoDeHoja(std::string_view nombreImagen);

}  // namespace lf
