/*
 * Folds the background and then each draw item, in list order, into one 64-bit hash. Every item
 * adds its common fields first, then those of its graphic when that is an image, a raw image or a
 * text. A property left out of FrameFingerprint can change without changing the result, so a new
 * visible property has to be added there.
 */
#include "app/frame_fingerprint.h"

#include <cstring>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace Zorvikon::App {
namespace {

// FNV-1a over the bytes of each value.
class Fingerprint {
public:
    // Hashes the value's bytes in memory, so T must be trivially copyable, and a pointer counts by
    // address, not by what it points to. Strings, Color and Rect take the overloads below instead.
    template <class T>
    void Add(const T& value)
    {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char byte : bytes) Mix(byte);
    }
    void Add(const std::string& text)
    {
        // The length goes in first, so that "ab" followed by "c" does not feed the same bytes as
        // "a" followed by "bc".
        Add(text.size());
        for (char c : text) Mix(static_cast<unsigned char>(c));
    }
    void Add(const Color& color)
    {
        Add(color.r);
        Add(color.g);
        Add(color.b);
        Add(color.a);
    }
    void Add(const Rect& rect)
    {
        Add(rect.x);
        Add(rect.y);
        Add(rect.width);
        Add(rect.height);
    }
    std::uint64_t Value() const { return hash_; }

private:
    void Mix(unsigned char byte)
    {
        // FNV-1a mixes the byte in before it multiplies; swapping the two steps gives a different
        // hash. The product wraps modulo 2^64, which is well defined for unsigned values.
        hash_ ^= byte;
        hash_ *= 1099511628211ull;
    }
    std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace

std::uint64_t FrameFingerprint(const std::vector<UiDrawItem>& items, Color background)
{
    Fingerprint print;
    print.Add(background);
    for (const UiDrawItem& item : items) {
        print.Add(item.graphic);
        print.Add(item.screenRect);
        print.Add(item.color);
        print.Add(item.canvas ? item.canvas->ScaleFactor() : 1.0f);
        // The flag goes in even without a clip, so gaining or losing one changes the bytes hashed.
        print.Add(item.clip.has_value());
        if (item.clip) print.Add(*item.clip);
        if (const Image* image = item.As<Image>()) {
            print.Add(image->sprite);
            print.Add(image->type);
            print.Add(image->fillMethod);
            print.Add(image->FillAmount());
            print.Add(image->spriteBorder);
            print.Add(image->borderSize);
        } else if (const RawImage* raw = item.As<RawImage>()) {
            // A video's next frame is a change of the same pixels.
            print.Add(raw->texture.get());
            print.Add(raw->texture ? raw->texture->Version() : 0u);
        } else if (const Text* text = item.As<Text>()) {
            print.Add(text->text);
            print.Add(text->fontSize);
            print.Add(text->alignment);
            print.Add(text->wrap);
            print.Add(text->outlineWidth);
            print.Add(text->outlineColor);
        }
    }
    return print.Value();
}

}  // namespace Zorvikon::App
