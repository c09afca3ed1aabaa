/*
 * Shifts vertices in blocks of six, one block to a character.
 */
#include "ui/widgets/TextSpacing.h"

void TextSpacing::ModifyMesh(std::vector<engine::UIVertex>& stream)
{
    // Up to six vertices are character 0 alone, whose shift is zero.
    if (!IsActiveAndEnabled() || stream.size() < 7) return;
    for (std::size_t i = 0; i < stream.size(); ++i) {
        stream[i].position.x += static_cast<float>(i / 6) * spacing;
    }
}
