/*
 * Serves files over HTTPS with a certificate made on the spot, and spoils its answers on demand to
 * exercise a client. ContentServer forwards to Implementation, whose listener hands each GET to
 * Answer; that records the request, finds the file and leaves the body to Send. Tests change the
 * fault while handlers read it, so it is atomic, and a mutex guards the request list. Construction
 * returns once the server runs, and destruction stops it and joins its thread.
 */
#include "support/content_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "engine/core/file.h"
#include "engine/core/md5.h"
#include "support/world_test.h"

namespace support {

using namespace std::chrono_literals;

namespace {

constexpr char LOOPBACK[] = "127.0.0.1";

/// A new key with a certificate for the loopback address, which is its own authority.
struct Identity {
    Identity() {
        constexpr long DAY = 24 * 60 * 60;
        X509* x509 = certificate.get();
        X509_set_version(x509, X509_VERSION_3);
        ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
        // Valid from a day ago until a day ahead, so a small difference between clocks does not
        // matter.
        X509_gmtime_adj(X509_getm_notBefore(x509), -DAY);
        X509_gmtime_adj(X509_getm_notAfter(x509), DAY);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("Skipstone tests"), -1, -1, 0);
        // Issuer and subject are the same, which makes the certificate self-signed.
        X509_set_issuer_name(x509, X509_get_subject_name(x509));
        X509_set_pubkey(x509, key.get());
        // Clients match an IP address against this extension, not against the common name.
        X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
        X509_add_ext(x509, address, -1);
        // X509_add_ext stores a copy, so this one still has to be freed.
        X509_EXTENSION_free(address);
        // Signing comes last, since the signature covers every field set above.
        X509_sign(x509, key.get(), EVP_sha256());
    }

    void WriteCertificate(const std::filesystem::path& path) const {
        const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(path.c_str(), "w"), BIO_free);
        if (!file || !PEM_write_bio_X509(file.get(), certificate.get()))
            throw std::runtime_error("cannot write " + path.string());
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
};

}  // namespace

class ContentServer::Implementation {
public:
    Implementation(std::filesystem::path folder, const std::string& prefix) : _folder(std::move(folder)) {
        // Keeps clients that honour this variable from sending loopback requests to a proxy. It
        // overwrites any earlier value and stays set for the whole process.
        setenv("no_proxy", LOOPBACK, true);
        _identity.WriteCertificate(CaFile());
        _server.set_keep_alive_max_count(1);  // Or stopping would wait for idle connections.
        // With the prefix "/skipstone", a request for "/skipstone/android/a.ab" captures
        // "android/a.ab", the path below the folder.
        _server.Get(prefix + "/(.+)",
                    [this](const auto& request, auto& response) { Answer(request, response); });
        // The system picks a free port, so several servers can run side by side.
        port = _server.bind_to_any_port(LOOPBACK);
        if (port < 0) throw std::runtime_error("cannot listen on loopback");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~Implementation() { Stop(); }

    // Can be called twice, as the destructor calls it again. The fault is lifted first: a handler
    // stalled in Send would otherwise loop for ever and the join would never return.
    void Stop() {
        fault = Fault::None;
        _server.stop();
        if (_thread.joinable()) _thread.join();
    }

    std::string CaFile() const { return _home.Path() / "ca.pem"; }

    std::vector<std::string> Requests() const {
        const std::scoped_lock lock(_mutex);
        return _requests;
    }

    int port = 0;
    std::atomic<Fault> fault = Fault::None;

private:
    void Answer(const httplib::Request& request, httplib::Response& response) {
        {
            // Held only for the record, so a stalled answer does not block Requests. Recording
            // comes before any fault, so failed requests are listed too.
            const std::scoped_lock lock(_mutex);
            _requests.push_back(request.method + ' ' + request.path);
        }
        const std::filesystem::path file = _folder / request.matches[1].str();
        if (fault == Fault::NotFound || !std::filesystem::is_regular_file(file)) {
            response.status = 404;
            return;
        }
        const std::string body = engine::ReadFile(file);
        // The body and its ETag are still sent with the status 500.
        if (fault == Fault::ServerError) response.status = 500;
        if (fault != Fault::NoETag)
            response.set_header("etag", '"' + engine::Md5(fault == Fault::WrongETag ? "other" : body) + '"');
        // The provider runs after Answer has returned, so it holds its own copy of the body.
        response.set_content_provider(
            body.size(), "application/octet-stream",
            [this, body](size_t, size_t, httplib::DataSink& sink) { return Send(body, sink); });
    }

    // Sends 2 bytes and then 3 of a body of 5. Returning false breaks off the answer, although its
    // header has promised the full length.
    bool Send(const std::string& body, httplib::DataSink& sink) const {
        const size_t half = body.size() / 2;
        sink.write(body.data(), half);
        while (fault == Fault::Stall) std::this_thread::sleep_for(1ms);
        return fault != Fault::CutShort && sink.write(body.data() + half, body.size() - half);
    }

    std::filesystem::path _folder;
    TemporaryFolder _home;
    Identity _identity;
    mutable std::mutex _mutex;
    std::vector<std::string> _requests;
    // Built from _identity, which therefore has to be declared above it.
    httplib::SSLServer _server{_identity.certificate.get(), _identity.key.get()};
    std::thread _thread;
};

ContentServer::ContentServer(std::filesystem::path folder, std::string prefix)
    : _implementation(std::make_unique<Implementation>(std::move(folder), prefix)) {}

ContentServer::~ContentServer() = default;

std::string ContentServer::Host() const {
    return fmt::format("{}:{}", LOOPBACK, _implementation->port);
}

std::string ContentServer::CaFile() const {
    return _implementation->CaFile();
}

void ContentServer::SetFault(Fault fault) {
    _implementation->fault = fault;
}

void ContentServer::Stop() {
    _implementation->Stop();
}

std::vector<std::string> ContentServer::Requests() const {
    return _implementation->Requests();
}

}  // namespace support
