/*
 * Maps each service endpoint to its built-in address, which is stored enciphered. The address is
 * handed out either still enciphered, for the settings file, or deciphered through DecipherString
 * for use. The FTP store's three fields are deciphered the same way on every call.
 */
#include "service_addresses.h"

#include "string_cipher.h"

namespace pelko {

namespace {

// Enciphered full addresses; the base is http://127.0.0.1:8650 for every one of them.
const char* Enciphered(ServiceEndpoint endpoint) {
    switch (endpoint) {
    case ServiceEndpoint::Bootstrap:
        return "231CF035747A70B0AF9C9F8CB18CF6A8989185E0C1D075759F7B43C29492685D36272B05374AE835273D";
    case ServiceEndpoint::Account:
        return "231CF035747A70B0AF9C9F8CB18CF6A8989185E0C1D075759F7B43C2979E6446303D2D4A370CF0";
    case ServiceEndpoint::TopTen:
        return "231CF035747A70B0AF9C9F8CB18CF6A8989185E0C1D075759F7B43C282927718757D290C37";
    case ServiceEndpoint::Stats:
        return "231CF035747A70B0AF9C9F8CB18CF6A8989185E0C1D075759F7B43C28589665D6B233114";
    case ServiceEndpoint::Tournament:
        return "231CF035747A70B0AF9C9F8CB18CF6A8989185E0C1D075759F7B43C28292725B2B36204A370CF0";
    case ServiceEndpoint::PublicAddress:
        return "231CF035747A70B0AF9C9F8CB18CF6A8989185E0C1D06275874F459DD88D6F59";
    case ServiceEndpoint::PhotoFolder:
        return "231CF035747A70B0AF9C9F8CB18CF6A8989185E0C1D075759F7B43C28695685D2A7C";
    case ServiceEndpoint::News:
        return "231CF035747A70B0AF9C9F8CB18CF6A8989185E0C1D075759F7B43C29898705A6B3B2D092B";
    case ServiceEndpoint::Playlist:
        return "231CF035747A70B0AF9C9F8CB18CF6A8989185E0C1D06865807947C2A98D6B483C3F3017334AE835273D";
    case ServiceEndpoint::Downloads:
        return "231CF035747A70B0AF9C9F8CB18CF6A8989185E0C1D0617F847E4082979974063F3A2B11354BE32038352852";
    }
    // An endpoint value outside the listed cases gets an empty string.
    return "";
}

}  // namespace

std::string BuiltInEnciphered(ServiceEndpoint endpoint) { return Enciphered(endpoint); }

std::string BuiltInAddress(ServiceEndpoint endpoint) {
    // A string that fails to decipher gives an empty address rather than an error, so callers see
    // failure only as an empty result.
    return DecipherString(Enciphered(endpoint)).value_or(std::string());
}

FtpStore BuiltInFtpStore() {
    // Each of the three fields becomes empty on its own when its string fails to decipher.
    return {DecipherString("2D1CF47F617A6EB3AA858192AF92E9A3909881E4DE").value_or(""),
            DecipherString("3B0DE82E21").value_or(""),
            DecipherString("2009F2757C676AF1F5C4C5D3").value_or("")};
}

}  // namespace pelko
