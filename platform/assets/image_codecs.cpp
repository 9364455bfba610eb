/// PNG and JPEG. Both libraries report errors with longjmp, so the functions that call setjmp own nothing.
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>

#include "platform/assets/image.h"

namespace orvane {

namespace {

/// A progressive JPEG can ask for thousands of passes over the image; real ones have about ten.
constexpr int kMaxJpegScans = 100;

// Decodes one PNG from memory into RGBA. The libpng structures are members, so the destructor
// frees them even when `Decode` is left by a jump.
class PngDecoder {
public:
    explicit PngDecoder(std::string_view bytes) : rest_(bytes) {}
    ~PngDecoder() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngDecoder(const PngDecoder&) = delete;
    PngDecoder& operator=(const PngDecoder&) = delete;

    bool Decode(Image& image) {
        // Creating either structure can fail, and the jump buffer lives inside the first, so this
        // test comes before `setjmp`.
        if (!png_ || !info_) return false;
        // Errors in the calls below come back here with a value other than 0. The jump runs no
        // destructors, which is why the picture goes into the caller's image.
        if (setjmp(png_jmpbuf(png_))) return false;
        png_set_read_fn(png_, &rest_, &Feed);
        // Makes `png_read_info` refuse a larger picture, before any pixels are allocated.
        png_set_user_limits(png_, Image::kMaxSide, Image::kMaxSide);
        png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        png_read_info(png_, info_);
        // These four bring every kind of PNG to 8-bit RGBA: palettes and small grey depths are
        // widened and transparency becomes alpha, 16 bits shrink to 8, grey becomes three
        // channels, and pixels without alpha get 255.
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, 0xFF, PNG_FILLER_AFTER);
        // One pass for a plain file, seven for an interlaced one. It has to be asked before
        // `png_read_update_info`, which settles the row format.
        const int passes = png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);

        image = Image(static_cast<int>(png_get_image_width(png_, info_)),
                      static_cast<int>(png_get_image_height(png_, info_)));
        // Rows are written straight into the image, so their length must match exactly.
        if (png_get_rowbytes(png_, info_) != image.Width() * sizeof(Color32)) return false;
        // An interlaced pass fills in only some pixels and relies on the row still holding those
        // of earlier passes, as it does here.
        for (int pass = 0; pass < passes; ++pass)
            for (int y = 0; y < image.Height(); ++y) png_read_row(png_, &image.At(0, y).r, nullptr);
        // Reads up to the closing chunk, so a file that breaks off after its pixels fails as well.
        png_read_end(png_, nullptr);
        return true;
    }

private:
    static void Feed(png_structp png, png_bytep to, std::size_t count) {
        auto& rest = *static_cast<std::string_view*>(png_get_io_ptr(png));
        // `png_error` jumps away, so the copy below never runs past the input.
        if (count > rest.size()) png_error(png, "cut short");
        std::memcpy(to, rest.data(), count);
        rest.remove_prefix(count);
    }

    std::string_view rest_;
    // Replaces libpng's own handlers, which would print to stderr. Errors jump to the `setjmp` in
    // `Decode`, warnings are dropped.
    png_structp png_ = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, [](png_structp png, png_const_charp) { png_longjmp(png, 1); },
        [](png_structp, png_const_charp) {});
    // Has to be declared after `png_`, because members are initialised in that order. A null
    // `png_` gives a null `info_`.
    png_infop info_ = png_create_info_struct(png_);
};

/// Turns errors into a jump, and warnings too: they mean that part of the picture would be made up.
struct JpegErrors : jpeg_error_mgr {
    std::jmp_buf escape{};

    JpegErrors() : jpeg_error_mgr() {
        // Fills in all the standard handlers, so the two replacements have to come after it.
        jpeg_std_error(this);
        error_exit = [](j_common_ptr codec) { std::longjmp(static_cast<JpegErrors*>(codec->err)->escape, 1); };
        emit_message = [](j_common_ptr codec, int level) {
            // libjpeg passes -1 for a warning; levels from 0 up are trace messages and are
            // ignored.
            if (level < 0) codec->err->error_exit(codec);
        };
    }
};

// The counterpart of `PngDecoder` for JPEG, with the codec held as a member for the same reason.
class JpegDecoder {
public:
    explicit JpegDecoder(std::string_view bytes) : bytes_(bytes) {}
    ~JpegDecoder() { jpeg_destroy_decompress(&codec_); }
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;

    bool Decode(Image& image) {
        // Comes before the codec is created, since creation can already report an error.
        // `jpeg_create_decompress` keeps this pointer but clears the other fields, so `progress`
        // can only be set afterwards.
        codec_.err = &errors_;
        if (setjmp(errors_.escape)) return false;
        jpeg_create_decompress(&codec_);
        // libjpeg calls this while it works, so a file with too many scans is given up partway.
        progress_.progress_monitor = [](j_common_ptr codec) {
            if (reinterpret_cast<j_decompress_ptr>(codec)->input_scan_number > kMaxJpegScans)
                codec->err->error_exit(codec);
        };
        codec_.progress = &progress_;
        jpeg_mem_src(&codec_, reinterpret_cast<const unsigned char*>(bytes_.data()), bytes_.size());
        jpeg_read_header(&codec_, TRUE);
        // Has to come before `jpeg_start_decompress`, which may set aside memory for the whole
        // picture.
        if (codec_.image_width > Image::kMaxSide || codec_.image_height > Image::kMaxSide) return false;
        // `jpeg_read_header` picks a default here, so the choice has to follow it. The fourth byte
        // of each pixel is filled with 255.
        codec_.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&codec_);

        image = Image(static_cast<int>(codec_.output_width), static_cast<int>(codec_.output_height));
        for (int y = 0; y < image.Height(); ++y) {
            JSAMPROW row = &image.At(0, y).r;
            jpeg_read_scanlines(&codec_, &row, 1);
        }
        return true;
    }

private:
    std::string_view bytes_;
    JpegErrors errors_;
    jpeg_progress_mgr progress_{};
    jpeg_decompress_struct codec_{};
};

class JpegEncoder {
public:
    JpegEncoder() = default;
    ~JpegEncoder() {
        // The codec goes first, as it may still refer to the buffer, which libjpeg allocated with
        // `malloc` and leaves to its caller.
        jpeg_destroy_compress(&codec_);
        std::free(buffer_);
    }
    JpegEncoder(const JpegEncoder&) = delete;
    JpegEncoder& operator=(const JpegEncoder&) = delete;

    bool Encode(const Image& image, int quality) {
        codec_.err = &errors_;
        if (setjmp(errors_.escape)) return false;
        jpeg_create_compress(&codec_);
        // libjpeg writes the final address and length through these pointers when it finishes, so
        // `Bytes` is meaningful only after `Encode` returned true.
        jpeg_mem_dest(&codec_, &buffer_, &size_);
        codec_.image_width = image.Width();
        codec_.image_height = image.Height();
        codec_.input_components = sizeof(Color32);
        codec_.in_color_space = JCS_EXT_RGBA;
        // The defaults depend on the input colour space, and would overwrite a quality set
        // earlier.
        jpeg_set_defaults(&codec_);
        jpeg_set_quality(&codec_, quality, TRUE);
        // An empty image is an error to libjpeg at this point, so `Encode` returns false and
        // `EncodeJpeg` throws.
        jpeg_start_compress(&codec_, TRUE);
        for (std::size_t first = 0; first < image.Pixels().size(); first += image.Width()) {
            // The interface wants a mutable row, though the compressor only reads it.
            auto* row = const_cast<JSAMPROW>(&image.Pixels()[first].r);
            jpeg_write_scanlines(&codec_, &row, 1);
        }
        jpeg_finish_compress(&codec_);
        return true;
    }

    std::string Bytes() const { return {reinterpret_cast<const char*>(buffer_), size_}; }

private:
    JpegErrors errors_;
    jpeg_compress_struct codec_{};
    unsigned char* buffer_ = nullptr;
    unsigned long size_ = 0;
};

}  // namespace

// The first bytes choose the decoder, whatever the source was called. A failed decode may leave
// `image` partly filled, but that is dropped and nothing is returned.
std::optional<Image> DecodeImage(std::string_view bytes) {
    Image image;
    if (bytes.starts_with("\x89PNG") && PngDecoder(bytes).Decode(image)) return image;
    if (bytes.starts_with("\xFF\xD8") && JpegDecoder(bytes).Decode(image)) return image;
    return std::nullopt;
}

std::string EncodePng(const Image& image) {
    if (image.IsEmpty()) throw std::runtime_error("an empty image cannot be encoded as a PNG");
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = image.Width();
    header.height = image.Height();
    header.format = PNG_FORMAT_RGBA;
    header.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the encoded size. The write below replaces it with the true size, to
    // which the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&header, bytes.data(), &size, 0, image.Pixels().data(), 0, nullptr))
        throw std::runtime_error(std::string("cannot encode a PNG: ") + header.message);
    bytes.resize(size);
    return bytes;
}

std::string EncodeJpeg(const Image& image, int quality) {
    JpegEncoder encoder;
    if (!encoder.Encode(image, quality)) throw std::runtime_error("cannot encode the image as a JPEG");
    return encoder.Bytes();
}

}  // namespace orvane
