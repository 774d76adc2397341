#pragma once

#include <QString>
#include <QtGlobal>

// What an access point announces of its security, as NetworkManager reports it: the privacy flag of its
// Flags and the key management bits of its WpaFlags (WPA1) and RsnFlags (WPA2 and later), read as the
// network list names it and as the hub's security type it stands for.
namespace AccessPointSecurity {
// NM_802_11_AP_FLAGS_PRIVACY
inline constexpr quint32 privacyFlag = 0x1;
// NM_802_11_AP_SEC_KEY_MGMT_PSK, _802_1X, _SAE, _OWE and _OWE_TM
inline constexpr quint32 keyManagementPSK = 0x100;
inline constexpr quint32 keyManagement8021X = 0x200;
inline constexpr quint32 keyManagementSAE = 0x400;
inline constexpr quint32 keyManagementOWE = 0x800 | 0x1000;

struct Security {
    // How the network list names it: "Open", "WEP", "WPA1", "WPA2", "WPA mixed", "WPA3",
    // "WPA Enterprise", "Enhanced Open" or "Secured".
    QString label;
    // The title of the hub's security type it stands for, or empty where the announcement does not
    // tell which one (WEP does not announce its key length) or the hub has none for it.
    QString hubType;
    bool operator==(const Security &other) const { return label == other.label && hubType == other.hubType; }
};

// A pre-shared key under both WPA1 and RSN is "WPA mixed", under RSN only "WPA2", under WPA1 only
// "WPA1"; without one, SAE is "WPA3", 802.1X "WPA Enterprise", OWE "Enhanced Open", any other bits
// "Secured"; no WPA or RSN bits with the privacy flag is "WEP", without it "Open".
Security securityOf(quint32 flags, quint32 wpaFlags, quint32 rsnFlags);
} // namespace AccessPointSecurity
