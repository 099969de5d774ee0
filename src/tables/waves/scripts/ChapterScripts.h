#pragma once

#include "app/ids/BattleIds.h"

#include <array>
#include <string_view>

/// The script blocks of a chapter's stages. VU5MonsterData::analyse describes their form.
using ChapterScript = std::array<std::string_view, chapters::StagesEach>;

namespace scripts {

extern const ChapterScript Normal1, Normal2, Normal3, Normal4, Normal5, Normal6, Normal7, Normal8, Normal9, Normal10,
    Normal11;
extern const ChapterScript Elite1, Elite2, Elite3, Elite4, Elite5, Elite6, Elite7, Elite8, Elite9, Elite10, Elite11;
extern const ChapterScript Hell1, Hell2, Hell3, Hell4, Hell5, Hell6, Hell7;

constexpr std::array normalChapters = {&Normal1, &Normal2, &Normal3, &Normal4,  &Normal5, &Normal6,
                                       &Normal7, &Normal8, &Normal9, &Normal10, &Normal11};
constexpr std::array eliteChapters = {&Elite1, &Elite2, &Elite3, &Elite4,  &Elite5, &Elite6,
                                      &Elite7, &Elite8, &Elite9, &Elite10, &Elite11};
constexpr std::array hellChapters = {&Hell1, &Hell2, &Hell3, &Hell4, &Hell5, &Hell6, &Hell7};

/// The script of a story stage; empty for a stage that the difficulty does not have.
std::string_view blockOf(int difficulty, int stageKey);

} // namespace scripts
