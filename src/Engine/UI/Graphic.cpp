/*
 * Builds a graphic's mesh when it is asked for, and keeps it until it is invalidated or the box
 * changes. Live effects then alter the new mesh one after another, each working on what the one
 * before it left.
 */
#include "Engine/UI/Graphic.h"

namespace zorvan {

void Graphic::SetColor(Color color) {
    ChangeMesh(color_, color);
}

void Graphic::Invalidate() {
    DiscardMesh();
    // The mesh is discarded even while the graphic is not live, so it is up to date once enabled.
    if (IsLive()) Changes::Look();
}

const Mesh& Graphic::GetMesh() {
    return MeshFor(GetRect().LocalBox());
}

void Graphic::OnEnable() {
    Changes::Look();
}

void Graphic::OnDisable() {
    Changes::Look();
}

const Mesh& Graphic::MeshFor(const Box& box) {
    if (!meshIsStale_ && box == meshBox_) return mesh_;
    meshBox_ = box;
    mesh_.Clear();
    BuildMesh(mesh_, box);
    if (InterfaceParts::Of(Object()).hasMeshEffects) {
        for (MeshEffect* effect : Object().GetAll<MeshEffect>()) {
            if (effect->IsLive()) effect->ModifyMesh(mesh_, box);
        }
    }
    mesh_.UpdateBounds();
    meshIsStale_ = false;
    return mesh_;
}

void MeshEffect::Invalidate() {
    if (Graphic* graphic = InterfaceParts::Of(Object()).graphic) graphic->Invalidate();
}

void Outline::SetColor(Color color) {
    if (std::exchange(color_, color) != color) Invalidate();
}

void Outline::ModifyMesh(Mesh& mesh, const Box&) {
    if (color_.a <= 0) return;
    // A wide outline of few copies would have corners.
    const int copies = width_ > 4 ? 16 : 8;
    // The copy is needed because the mesh is emptied, and it is appended last to lie over the
    // outline.
    const Mesh original = mesh;
    mesh.Clear();
    for (int copy = 0; copy < copies; ++copy) {
        mesh.Append(original);
        const Vec2 shift = Vec2{width_, 0}.Rotated(360.0f * copy / copies);
        for (Vertex& vertex : std::span(mesh.vertices).last(original.vertices.size())) {
            // Light casts no outline: a vertex with a glow of 1 gets an alpha of 0.
            vertex = {vertex.position + shift, color_.WithAlpha(color_.a * vertex.color.a * (1 - vertex.glow)),
                      vertex.uv};
        }
    }
    mesh.Append(original);
}

}  // namespace zorvan
