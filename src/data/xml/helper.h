#pragma once
// Turns the stored records into their XML text and back, and draws random
// elements from a list.
//
// The text written is a stored file format: players' saves hold it already,
// so Serialize produces it character for character and Deserialize accepts
// it (and tolerates child order, unknown elements, a missing declaration or
// namespaces, "1"/"0" bools and blanks around numbers). Deserialize throws
// XmlError on any text it cannot read; it never returns a half-read value.

#include <concepts>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/records.h"
#include "data/xml/list_text.h"
#include "data/xml/xml_error.h"
#include "platform/math.h"

namespace lf {

// The shapes the game stores, each with its root element:
//   int "int", bool "boolean", std::string "string", Personaje "Personaje",
//   TextArray or std::vector<std::string> "ArrayOfString",
//   std::vector<Vector3> "ArrayOfVector3", std::vector<Color> "ArrayOfColor",
//   std::vector<R> "ArrayOf" + R for ItemIndividual, Paquete, Mundo,
//   RegalosDesbloqueados and GatoMerge, and std::vector<Sticker>
//   "ArrayOfObjetoDragable" (text stickers carry xsi:type="ObjetoDragableLetra").
template <typename T>
concept XmlShape =
    std::same_as<T, int> || std::same_as<T, bool> || std::same_as<T, std::string> ||
    std::same_as<T, Personaje> || std::same_as<T, TextArray> ||
    std::same_as<T, std::vector<std::string>> || std::same_as<T, std::vector<Vector3>> ||
    std::same_as<T, std::vector<Color>> || std::same_as<T, std::vector<ItemIndividual>> ||
    std::same_as<T, std::vector<Paquete>> || std::same_as<T, std::vector<Mundo>> ||
    std::same_as<T, std::vector<RegalosDesbloqueados>> ||
    std::same_as<T, std::vector<GatoMerge>> || std::same_as<T, std::vector<Sticker>>;

class Helper {
 public:
  Helper() = delete;

  // The stored XML text of a value; never fails.
  template <XmlShape T>
  static std::string Serialize(const T& toSerialize);
  // A literal is a single text, not a bool.
  static std::string Serialize(const char* toSerialize);

  // The catalogue's text, the same as Serialize's, with each item's place in
  // it; and one item's lines as they sit in such a text. An unlock changes
  // one item: it writes that item's lines into the text it has
  // (ListText::replaceEntry) in place of the whole catalogue.
  static ListText SerializeWithPlaces(const std::vector<ItemIndividual>& items);
  static std::string SerializeEntry(const ItemIndividual& item);

  // Reads a stored XML text back. Throws XmlError naming the problem.
  // Reading a list of texts as std::vector<std::string> fails on an absent
  // (xsi:nil) entry; read it as TextArray to keep such entries.
  template <XmlShape T>
  static T Deserialize(std::string_view toDeserialize);

  // At most `quantity` elements of `list`, drawn at random without
  // repetition (by position), in random order. `list` is not changed. The
  // game passes the generator it draws everything from (lf::Random), so a
  // seeded run repeats.
  template <typename T, typename Generator>
  static std::vector<T> GetRandomItemsFromList(const std::vector<T>& list, int quantity,
                                               Generator& generator) {
    std::vector<T> working = list;
    std::vector<T> result;
    while (static_cast<int>(result.size()) < quantity && !working.empty()) {
      std::uniform_int_distribution<std::size_t> pick(0, working.size() - 1);
      auto at = working.begin() + static_cast<std::ptrdiff_t>(pick(generator));
      result.push_back(std::move(*at));
      working.erase(at);
    }
    return result;
  }
};

template <> std::string Helper::Serialize<int>(const int&);
template <> std::string Helper::Serialize<bool>(const bool&);
template <> std::string Helper::Serialize<std::string>(const std::string&);
template <> std::string Helper::Serialize<Personaje>(const Personaje&);
template <> std::string Helper::Serialize<TextArray>(const TextArray&);
template <> std::string Helper::Serialize<std::vector<std::string>>(const std::vector<std::string>&);
template <> std::string Helper::Serialize<std::vector<Vector3>>(const std::vector<Vector3>&);
template <> std::string Helper::Serialize<std::vector<Color>>(const std::vector<Color>&);
template <> std::string Helper::Serialize<std::vector<ItemIndividual>>(const std::vector<ItemIndividual>&);
template <> std::string Helper::Serialize<std::vector<Paquete>>(const std::vector<Paquete>&);
template <> std::string Helper::Serialize<std::vector<Mundo>>(const std::vector<Mundo>&);
template <> std::string Helper::Serialize<std::vector<RegalosDesbloqueados>>(const std::vector<RegalosDesbloqueados>&);
template <> std::string Helper::Serialize<std::vector<GatoMerge>>(const std::vector<GatoMerge>&);
template <> std::string Helper::Serialize<std::vector<Sticker>>(const std::vector<Sticker>&);

inline std::string Helper::Serialize(const char* toSerialize) {
  return Serialize<std::string>(std::string(toSerialize));
}

template <> int Helper::Deserialize<int>(std::string_view);
template <> bool Helper::Deserialize<bool>(std::string_view);
template <> std::string Helper::Deserialize<std::string>(std::string_view);
template <> Personaje Helper::Deserialize<Personaje>(std::string_view);
template <> TextArray Helper::Deserialize<TextArray>(std::string_view);
template <> std::vector<std::string> Helper::Deserialize<std::vector<std::string>>(std::string_view);
template <> std::vector<Vector3> Helper::Deserialize<std::vector<Vector3>>(std::string_view);
template <> std::vector<Color> Helper::Deserialize<std::vector<Color>>(std::string_view);
template <> std::vector<ItemIndividual> Helper::Deserialize<std::vector<ItemIndividual>>(std::string_view);
template <> std::vector<Paquete> Helper::Deserialize<std::vector<Paquete>>(std::string_view);
template <> std::vector<Mundo> Helper::Deserialize<std::vector<Mundo>>(std::string_view);
template <> std::vector<RegalosDesbloqueados> Helper::Deserialize<std::vector<RegalosDesbloqueados>>(std::string_view);
template <> std::vector<GatoMerge> Helper::Deserialize<std::vector<GatoMerge>>(std::string_view);
template <> std::vector<Sticker> Helper::Deserialize<std::vector<Sticker>>(std::string_view);

}  // namespace lf
