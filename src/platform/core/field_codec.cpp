/*
 * Turns scene-data JSON into colours, vectors, object references and pictures for the field
 * codecs. Each reader returns an empty string on success or a message saying what was expected.
 * Numeric readers parse into local arrays first, so a malformed value leaves the caller's field as
 * it was.
 */
#include "platform/core/field_codec.h"

#include <cstdlib>

#include "platform/core/component.h"
#include "platform/core/resources.h"

namespace lf::detail {

namespace {
// May have filled part of `out` when it returns false, so callers pass a scratch array. Entries
// past the array's own length keep the caller's defaults.
bool readFloats(const nlohmann::json& v, float* out, std::size_t minCount, std::size_t maxCount) {
  if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) return false;
    out[i] = v[i].get<float>();
  }
  return true;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::string readColor(Color& out, const nlohmann::json& v) {
  if (v.is_string()) {
    std::string s = v.get<std::string>();
    if (!s.empty() && s[0] == '#') s.erase(0, 1);
    if (s.size() != 6 && s.size() != 8) return "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
    // Alpha starts opaque and is replaced only by an eighth digit pair: "#FF8000" gives 255, 128,
    // 0, 255.
    int bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < s.size() / 2; ++i) {
      int hi = hexDigit(s[2 * i]), lo = hexDigit(s[2 * i + 1]);
      if (hi < 0 || lo < 0) return "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
      bytes[i] = hi * 16 + lo;
    }
    out = Color::fromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return {};
  }
  float f[4] = {1, 1, 1, 1};
  if (!readFloats(v, f, 3, 4)) return "expected a colour [r, g, b] or [r, g, b, a]";
  out = {f[0], f[1], f[2], f[3]};
  return {};
}

std::string readVector2(Vector2& out, const nlohmann::json& v) {
  float f[2] = {0, 0};
  if (!readFloats(v, f, 2, 2)) return "expected [x, y]";
  out = {f[0], f[1]};
  return {};
}

std::string readVector3(Vector3& out, const nlohmann::json& v) {
  // Two numbers are enough, z then stays 0: [3, 4] reads as (3, 4, 0).
  float f[3] = {0, 0, 0};
  if (!readFloats(v, f, 2, 3)) return "expected [x, y, z]";
  out = {f[0], f[1], f[2]};
  return {};
}

std::string readObject(GameObject*& out, const nlohmann::json& v, const FieldContext& ctx) {
  if (!ctx.resolveObject) return "object references cannot be resolved here";
  out = ctx.resolveObject(v);
  // An unknown reference is an error, so after success `out` is never null.
  if (!out) return "no object " + v.dump();
  return {};
}

std::string readSprite(SpritePtr& out, const nlohmann::json& v, const FieldContext& ctx) {
  // Null clears the picture and works even without a resource service.
  if (v.is_null()) {
    out = nullptr;
    return {};
  }
  if (!v.is_string()) return "expected a picture path";
  if (!ctx.resources) return "pictures cannot be loaded here";
  out = ctx.resources->loadReference(v.get<std::string>());
  return {};
}

void visitRef(RefVisitor& visitor, RefBase& ref) { visitor.visit(ref); }

}  // namespace lf::detail
