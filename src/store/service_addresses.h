// The built-in addresses of our online service. They are kept enciphered in the
// program (see string_cipher.h) and deciphered when used; the settings file keeps
// the world top-ten and statistics addresses in the same enciphered form.
//
// The built-in service runs on this machine: scripts/run starts it on
// 127.0.0.1:8650 and its FTP store for photos on 127.0.0.1:2121.
#pragma once

#include <string>

namespace pelko {

enum class ServiceEndpoint {
    Bootstrap,      // read once at start-up: current script paths and pause markers
    Account,        // club account requests and the global-rating result writes
    TopTen,         // world top ten and the club chat board
    Stats,          // world statistics
    Tournament,     // tournament lobby scripts
    PublicAddress,  // get_ip.php: the caller's public IPv4 address
    PhotoFolder,    // players' photos, nick + ".jpg"
    News,           // the news page
    Playlist,       // the music playlist page
    Downloads,      // asset packages and the station list
};

// The built-in address of an endpoint, enciphered as the program stores it.
std::string BuiltInEnciphered(ServiceEndpoint endpoint);

// The built-in address of an endpoint, deciphered and ready to use.
std::string BuiltInAddress(ServiceEndpoint endpoint);

// Where photos are uploaded by FTP: address ("ftp://host:port/"), user and password.
struct FtpStore {
    std::string Address;
    std::string User;
    std::string Password;
};
FtpStore BuiltInFtpStore();

}  // namespace pelko
