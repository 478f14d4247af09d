#pragma once
#include <optional>
#include <string>

#include "kw/net/loaders/ILoader.h"
#include "kw/net/loaders/LoaderContext.h"
#include "kw/utils/StageTimeout.h"
#include "platform/http/HttpRequest.h"
#include "platform/image/BitmapData.h"

namespace kw {

// The content loader: pictures (PNG, JPEG) and plain data over HTTP. It never loads or runs code.
// Forwards "open", "httpStatus", "progress", "init" and "complete"; an I/O or a refused load becomes a
// CDataEvent "io_error" with the error's text. A picture that arrived whole but cannot be decoded never
// completes: CORRUPTED_FILE_CHECK_DELAY_MS later it raises ExtenderLoaderEvent "corrupted_file".
class ExtendedLoader : public ILoader {
  public:
    static constexpr const char* IO_ERROR = "io_error";
    static constexpr const char* OPEN = "open";
    static constexpr const char* INIT = "init";
    static constexpr int64_t CORRUPTED_FILE_CHECK_DELAY = 5000;  // ms

    explicit ExtendedLoader(platform::HttpRequestOptions urlRequest,
                            std::optional<LoaderContext> loaderContext = std::nullopt);
    ~ExtendedLoader() override;

    platform::HttpRequestOptions& urlRequest() override { return _urlRequest; }
    void launch() override;
    bool isClosed() const override { return _closed; }
    bool isLaunched() const override { return _launched; }
    void close() override;
    void done() override { _launched = false; }
    uint64_t bytesLoaded() const override { return _loadedBytes; }

    // Stops passing content events on (refused loads excepted) and drops the content, for good.
    void unload();
    // Takes content from memory, always with this loader's own context.
    void loadBytes(std::string bytes, const std::optional<LoaderContext>& ignored = std::nullopt);
    // Closes the loader (leaving the queue) and drops its request and context.
    void dispose();

    const std::string& bytes() const { return _bytes; }
    // The decoded picture, or nullptr for data.
    const platform::BitmapData* picture() const { return _picture ? &*_picture : nullptr; }
    bool completed() const { return _completed; }

  private:
    void open();
    void forward(const char* type, const std::any& data);
    // Makes the loaded bytes the content; false when they are a picture that does not decode.
    bool takeContent(std::string bytes);
    void watchForCorruption();

    platform::HttpRequestOptions _urlRequest;
    std::optional<LoaderContext> _context;
    platform::HttpRequest _http;
    StageTimeout _corruptionCheck;
    std::string _bytes;
    std::optional<platform::BitmapData> _picture;
    uint64_t _loadedBytes = 0;
    bool _completed = false;
    bool _launched = false;
    bool _closed = false;
    bool _opened = false;
    bool _forwarding = true;
};

}  // namespace kw
