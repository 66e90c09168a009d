// Alpha, colour and volume tweens of components.
#include "engine/audio/audio_source.h"
#include "engine/tween/tween_factory.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace eng::tween {
namespace {

using tween_detail::Make;
using tween_detail::PropertyTween;

// A stateless getter and setter pair, given to PropertyTween as its third template argument. The
// value type of the pair must match the second argument.
struct GroupAlpha {
    static float Get(CanvasGroup& g) { return g.alpha(); }
    static void Set(CanvasGroup& g, float a) { g.SetAlpha(a); }
};
// Reads alpha out of the colour but writes it through SetAlpha, so a fade never hands back an old
// red, green or blue.
template <class Graphic>
struct GraphicAlpha {
    static float Get(Graphic& g) { return g.color().a; }
    static void Set(Graphic& g, float a) { g.SetAlpha(a); }
};
// Carries the whole colour, alpha included. A ColorTo and a Fade on the same graphic therefore
// both write alpha, and the one created later has the last word in each step.
template <class Graphic>
struct GraphicColor {
    static Color Get(Graphic& g) { return g.color(); }
    static void Set(Graphic& g, Color c) { g.SetColor(c); }
};
struct SourceVolume {
    static float Get(AudioSource& s) { return s.volume(); }
    static void Set(AudioSource& s, float v) { s.SetVolume(v); }
};

} // namespace

// The target is the component itself, so Kill and IsTweening find this tween through the group and
// not through its game object.
TweenHandle Fade(CanvasGroup& group, float endAlpha, float duration) {
    return Make<PropertyTween<CanvasGroup, float, GroupAlpha>>(duration, "Fade", group, endAlpha);
}
TweenHandle Fade(Image& image, float endAlpha, float duration) {
    return Make<PropertyTween<Image, float, GraphicAlpha<Image>>>(duration, "Fade", image, endAlpha);
}
TweenHandle Fade(Text& text, float endAlpha, float duration) {
    return Make<PropertyTween<Text, float, GraphicAlpha<Text>>>(duration, "Fade", text, endAlpha);
}
TweenHandle ColorTo(Image& image, Color end, float duration) {
    return Make<PropertyTween<Image, Color, GraphicColor<Image>>>(duration, "ColorTo", image, end);
}
TweenHandle ColorTo(Text& text, Color end, float duration) {
    return Make<PropertyTween<Text, Color, GraphicColor<Text>>>(duration, "ColorTo", text, end);
}
// The end volume is passed on as given; no range is enforced here.
TweenHandle Volume(AudioSource& source, float endVolume, float duration) {
    return Make<PropertyTween<AudioSource, float, SourceVolume>>(duration, "Volume", source, endVolume);
}

} // namespace eng::tween
