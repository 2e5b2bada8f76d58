#pragma once

#include "support/scratch_folder.h"

namespace acornaut {

/// Writes "room.tmx": one screen in the fields theme, with a layer whose objects begin on line 3.
inline std::filesystem::path write_room(const ScratchFolder& folder, const std::string& layer,
                                        const std::string& objects) {
    return folder.write("room.tmx", R"(<map width="20" height="15" tilewidth="16" tileheight="16">
        <properties><property name="theme" value="fields"/></properties><objectgroup name=")" +
                                        layer + "\">\n" + objects + "</objectgroup></map>");
}

}  // namespace acornaut
