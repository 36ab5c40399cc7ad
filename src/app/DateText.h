#pragma once

#include <ctime>
#include <string>

namespace app {

// "yy/mm/dd" and "hh:nn" of a local date and time.
std::string DateYYMMDD(const std::tm& t);
std::string TimeHHNN(const std::tm& t);

} // namespace app
