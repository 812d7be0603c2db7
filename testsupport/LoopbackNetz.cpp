#include "LoopbackNetz.h"

#include <openssl/err.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace support::netz {

SSL_CTX* TlsKontext(const std::string& zertifikat, const std::string& schluessel)
{
    SSL_CTX* k = SSL_CTX_new(TLS_server_method());
    if (!k) return nullptr;
    // The certificate goes in first, so that loading the key also checks that the two belong
    // together.
    if (SSL_CTX_use_certificate_chain_file(k, zertifikat.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(k, schluessel.c_str(), SSL_FILETYPE_PEM) != 1) {
        SSL_CTX_free(k);
        return nullptr;
    }
    return k;
}

// Takes the descriptor over; the destructor closes it. A read that times out looks to the callers
// of Roh like the end of the connection.
TVerbindung::TVerbindung(int f) : fd(f)
{
    // A client that stops answering must not hold the server.
    timeval t{5, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &t, sizeof t);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &t, sizeof t);
}

TVerbindung::~TVerbindung()
{
    if (ssl) {
        // Sends the TLS end notice without waiting for the peer's. SSL_free leaves the descriptor
        // open, so it is closed separately.
        SSL_shutdown(ssl);
        SSL_free(ssl);
    }
    ::close(fd);
}

bool TVerbindung::TlsAnnehmen(SSL_CTX* kontext)
{
    if (!kontext || ssl) return false;
    ssl = SSL_new(kontext);
    SSL_set_fd(ssl, fd);
    if (SSL_accept(ssl) == 1) return true;
    ERR_clear_error();
    // With ssl back at null, Tls() reports a plain connection and the destructor tries no TLS
    // shutdown.
    SSL_free(ssl);
    ssl = nullptr;
    return false;
}

int TVerbindung::Roh(char* b, size_t n)
{
    if (ssl) {
        const int r = SSL_read(ssl, b, static_cast<int>(n));
        if (r <= 0) ERR_clear_error();
        return r;
    }
    return static_cast<int>(::recv(fd, b, n, 0));
}

bool TVerbindung::Etwas(std::string& daten)
{
    // Bytes that Zeile read past its line are older than anything still in the socket, so they go
    // out first.
    if (!puffer.empty()) {
        daten += puffer;
        puffer.clear();
        return true;
    }
    char b[16384];
    const int r = Roh(b, sizeof b);
    if (r <= 0) return false;
    daten.append(b, static_cast<size_t>(r));
    return true;
}

bool TVerbindung::Zeile(std::string& zeile, size_t max)
{
    for (;;) {
        const size_t lf = puffer.find('\n');
        if (lf != std::string::npos) {
            zeile = puffer.substr(0, lf);
            if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
            puffer.erase(0, lf + 1);
            return true;
        }
        // Tested before each read and only while no line end is buffered, so a line can exceed max
        // by up to one read of 4096 bytes.
        if (puffer.size() > max) return false;
        char b[4096];
        const int r = Roh(b, sizeof b);
        if (r <= 0) return false;
        puffer.append(b, static_cast<size_t>(r));
    }
}

// On false, daten is untouched and the bytes that did arrive stay in puffer.
bool TVerbindung::Bytes(size_t n, std::string& daten)
{
    while (puffer.size() < n) {
        char b[16384];
        const int r = Roh(b, sizeof b);
        if (r <= 0) return false;
        puffer.append(b, static_cast<size_t>(r));
    }
    daten = puffer.substr(0, n);
    puffer.erase(0, n);
    return true;
}

bool TVerbindung::Schreiben(std::string_view d)
{
    // One call may take only part of the text, so the rest is sent again until nothing is left.
    while (!d.empty()) {
        const int r = ssl ? SSL_write(ssl, d.data(), static_cast<int>(d.size()))
                          : static_cast<int>(::send(fd, d.data(), d.size(), MSG_NOSIGNAL));
        if (r <= 0) {
            if (ssl) ERR_clear_error();
            return false;
        }
        d.remove_prefix(static_cast<size_t>(r));
    }
    return true;
}

void TDienst::Starten(int anzahl, std::chrono::milliseconds dauer, std::function<void(TVerbindung&)> bedienen)
{
    // A client that leaves mid-reply must not end the test program (SSL_write has no MSG_NOSIGNAL).
    std::signal(SIGPIPE, SIG_IGN);
    lauscher = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t l = sizeof a;
    // Port 0 lets the system choose a free port, which getsockname then reads back. On failure no
    // thread starts and Port() stays 0.
    if (lauscher < 0 || ::bind(lauscher, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(lauscher, 8) != 0 ||
        ::getsockname(lauscher, reinterpret_cast<sockaddr*>(&a), &l) != 0)
        return;
    port = ntohs(a.sin_port);
    faden = std::thread(&TDienst::Schleife, this, anzahl, std::chrono::steady_clock::now() + dauer, std::move(bedienen));
}

void TDienst::Schleife(int anzahl, std::chrono::steady_clock::time_point ende, std::function<void(TVerbindung&)> bedienen)
{
    for (int n = 0; n < anzahl && !stopp && std::chrono::steady_clock::now() < ende;) {
        pollfd p{lauscher, POLLIN, 0};
        // The 50 ms limit is how soon an idle loop notices stopp or the end of its time.
        if (::poll(&p, 1, 50) <= 0) continue;
        const int fd = ::accept4(lauscher, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        ++n;
        TVerbindung v(fd);
        aktuell = fd;
        // aktuell is set before stopp is tested, while Stoppen sets stopp before it reads aktuell,
        // so at least one side sees the other.
        if (!stopp) bedienen(v);
        // Cleared before v closes the descriptor at the end of this pass, as the number may then
        // be reused.
        aktuell = -1;
    }
    // Under the mutex, so that the change cannot fall between the test and the sleep of Warten and
    // leave it waiting.
    std::lock_guard<std::mutex> g(m);
    stopp = true;
    cv.notify_all();
}

bool TDienst::Warten(std::chrono::milliseconds d)
{
    std::unique_lock<std::mutex> g(m);
    return !cv.wait_for(g, d, [this] { return stopp.load(); });
}

// May run twice: the servers call it and ~TDienst calls it again. The lock is released before the
// join because Schleife takes it on its way out.
void TDienst::Stoppen()
{
    {
        std::lock_guard<std::mutex> g(m);
        stopp = true;
        cv.notify_all();
    }
    // Wakes a read blocked in the serving thread; closing the descriptor stays with its
    // TVerbindung.
    if (const int fd = aktuell; fd >= 0) ::shutdown(fd, SHUT_RDWR);
    if (faden.joinable()) faden.join();
    if (lauscher >= 0) ::close(lauscher);
    lauscher = -1;
}

int Verbinden(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

// Characters outside the alphabet, such as '=' and line ends, are skipped. "QUI=" gives 16, 20 and
// 8: after 12 bits the upper eight make 65 ('A'), then 66 ('B'), and the last two bits are
// dropped.
std::string Base64Dekodieren(std::string_view s)
{
    std::string d;
    uint32_t v = 0;
    int bits = 0;
    for (char c : s) {
        int x;
        if (c >= 'A' && c <= 'Z') x = c - 'A';
        else if (c >= 'a' && c <= 'z') x = c - 'a' + 26;
        else if (c >= '0' && c <= '9') x = c - '0' + 52;
        else if (c == '+') x = 62;
        else if (c == '/') x = 63;
        else continue;
        v = v << 6 | static_cast<uint32_t>(x);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            d.push_back(static_cast<char>((v >> bits) & 0xFF));
        }
    }
    return d;
}

} // namespace support::netz
