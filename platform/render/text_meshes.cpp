// SPDX-License-Identifier: MIT
#include "platform/render/text_meshes.h"

#include "platform/render/batch_geometry.h"

namespace velmoran {

// Finds a text's mesh by the text's address and returns it while font, extrusion, string and
// adjustment still match what it was laid out from. Otherwise it lays out the glyphs, takes their
// bounds and uploads them. The old mesh is replaced last, so a font that fails to load leaves it
// in place; a replacement ends references returned earlier for that text.
TextMesh& TextMeshes::Of(const SpaceText& text) {
  std::unique_ptr<TextMesh>& slot = meshes_[&text];
  if (slot != nullptr && slot->family == text.FontName() && slot->extrusion == text.Extrusion() &&
      slot->text == text.Text() && slot->adjust == text.Adjust()) {
    return *slot;
  }
  const GlyphSet& set = glyphs_.Get({text.FontName(), false, false, text.Extrusion()});
  const MeshData placed =
      PlacedGlyphs(set, LayOutText(set, text.Text(), text.Adjust(), SpaceText::kTextHeight));
  auto built = std::make_unique<TextMesh>();
  built->family = text.FontName();
  built->extrusion = text.Extrusion();
  built->text = text.Text();
  built->adjust = text.Adjust();
  MeshBounds(placed, built->lo, built->hi);
  built->mesh.Upload(placed.vertices, placed.indices, MeshData::kFloatsPerVertex);
  binding_.Forget();
  ++built_;
  slot = std::move(built);
  return *slot;
}

}  // namespace velmoran
