/*
 * Compresses a picture to JPEG bytes in memory through libjpeg, turning the library's fatal errors
 * into an empty result.
 */
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include "engine/render/Picture.h"

namespace engine {
namespace {

struct ErrorExit {
    // Must stay the first member: onError gets a pointer to it and casts that to the whole struct.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void onError(j_common_ptr info) {
    // libjpeg's own handler ends the process, and a replacement must not return to the library,
    // hence the jump.
    std::longjmp(reinterpret_cast<ErrorExit*>(info->err)->jump, 1);
}

}  // namespace

std::optional<std::string> encodeJpeg(const Picture& picture) {
    if (picture.width() <= 0 || picture.height() <= 0) return std::nullopt;
    jpeg_compress_struct info{};
    ErrorExit errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = onError;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Set before the first call that can fail; the jump lands here with 1.
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return std::nullopt;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(picture.width());
    info.image_height = static_cast<JDIMENSION>(picture.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    const auto& rgb = picture.rgb();
    const std::size_t stride = static_cast<std::size_t>(picture.width()) * 3;
    // JPEG rows run from the top; the picture's from the bottom.
    while (info.next_scanline < info.image_height) {
        // At height 4, scanline 0 takes row 3 and scanline 3 takes row 0.
        const std::size_t row = static_cast<std::size_t>(picture.height() - 1 - info.next_scanline);
        JSAMPROW line = const_cast<JSAMPROW>(rgb.data() + row * stride);
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    // Copied after finishing, which flushes the last bytes and sets the size, and before the
    // buffer is freed.
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

}  // namespace engine
