#pragma once

#include "texturecatalog.h"

// The pictures of one texture package each; put together by catalogue().
namespace textures::sets {

void addL2ui(std::vector<Texture> &out);
void addL2uiCh3(std::vector<Texture> &out);
void addL2uiCt1(std::vector<Texture> &out);
void addIcons(std::vector<Texture> &out);
void addSekAndRoot(std::vector<Texture> &out);

} // namespace textures::sets
