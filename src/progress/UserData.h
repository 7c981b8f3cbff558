#pragma once
// What the developer save panel keeps in "SaveData.xml": a position and a
// player name.
//   <UserData><_iUser><x/><y/><z/><name/></_iUser></UserData>
#include <string>

namespace bc {

struct DemoData {
    float x = 0;
    float y = 0;
    float z = 0;
    std::string name;
};

struct UserData {
    DemoData _iUser;
};

}  // namespace bc
