/*
 * Captures pointer strokes on the pad and keeps them as child objects. While the pad is on, Update
 * collects points as long as the pointer is down; on release MouseUp copies them into a new child
 * and LineReset empties the live line. Showtoggle and LineInitilize switch and erase the pad, and
 * they bind its parts themselves so that they also work before Start has run.
 */
#include "shell/line_list.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/line_renderer.h"
#include "shell/draw_line.h"

namespace sansu {

eng::Handle<CLineList> CLineList::m_DrawLineManager;

namespace {
constexpr const char* kPadObject = "FreeDraw";
constexpr const char* kButtonObject = "FreeDrawButton";
constexpr const char* kStrokeTemplate = "Prefabs/drawline";
constexpr float kPointDepth = 3.0f;
} // namespace

CLineList::CLineList() {
    RegisterMethod("Showtoggle", [this] { Showtoggle(); });
    RegisterMethod("LineInitilize", [this] { LineInitilize(); });
    RegisterMethod("LineClear", [this] { LineClear(); });
}

CLineList* CLineList::Instance() {
    if (auto* live = m_DrawLineManager.Get()) return live;
    eng::GameObject* pad = eng::Find(kPadObject);
    auto* found = pad ? pad->GetComponent<CLineList>() : nullptr;
    if (!found) {
        eng::LogError("FreeDrawを追加してください。");
        return nullptr;
    }
    m_DrawLineManager = found->HandleAs<CLineList>();
    return found;
}

void CLineList::EnsureBound() {
    if (m_bBound) return;
    // Set before the lookups, so missing parts are logged once and not searched for on each call.
    m_bBound = true;
    auto& resources = runtime().resources();
    m_sprPenIcon = resources.LoadSprite("Object/pencil_icon");
    m_sprKeshgomuIcon = resources.LoadSprite("Object/eraser_icon");
    eng::GameObject* button = eng::Find(kButtonObject);
    if (auto* image = button ? button->GetComponent<eng::Image>() : nullptr)
        m_ButtonImgObj = image->HandleAs<eng::Image>();
    else
        eng::LogError("CLineList: no image on an object 'FreeDrawButton'; the pen icon is not shown");
    if (auto* line = gameObject().GetComponent<eng::LineRenderer>()) {
        m_LineRenderer = line->HandleAs<eng::LineRenderer>();
        ApplyStrokeSettings(*line);
    } else {
        eng::LogError("CLineList: '" + gameObject().name() + "' has no line renderer; the stroke being drawn is not shown");
    }
}

void CLineList::Start() { EnsureBound(); }

void CLineList::Update() {
    if (!m_isShow) return;
    const eng::Input& input = runtime().input();
    if (input.PointerWentDown()) m_bisMousePressed = true;
    // The release is handled before a point is added, so the position where the pointer is lifted
    // does not join the stroke.
    if (input.PointerWentUp()) {
        m_bisMousePressed = false;
        MouseUp();
        // MouseUp has emptied the point list but not the renderer; without this the live line
        // would stay on top of the finished stroke.
        LineReset();
    }
    if (!m_bisMousePressed) return;
    const eng::Vec2 point = runtime().screen().PixelToCanvas(input.PointerPosition(), LayerMatch());
    m_vecMousePos = {point.x, point.y, kPointDepth};
    AddPoint(m_vecMousePos);
}

float CLineList::LayerMatch() const {
    // The canvas is looked for on the topmost ancestor only; one in the middle of the chain is not
    // considered.
    const eng::GameObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    if (const auto* canvas = root->GetComponent<eng::Canvas>()) return canvas->Match();
    return runtime().screen().CameraMatch();
}

void CLineList::AddPoint(eng::Vec3 point) {
    // A finger held still, or crossing its own stroke exactly, adds nothing.
    if (std::find(m_vecPointList.begin(), m_vecPointList.end(), point) != m_vecPointList.end()) return;
    m_vecPointList.push_back(point);
    if (auto* line = m_LineRenderer.Get()) {
        // The count has to grow before the new slot is written: the third point sets it to 3 and
        // goes to index 2.
        line->SetPositionCount(static_cast<int>(m_vecPointList.size()));
        line->SetPosition(line->positionCount() - 1, point);
    }
}

void CLineList::MouseUp() {
    // The stroke becomes a child of the pad, which is how LineClear finds it later. CurrentValue
    // stores its own copy of the points, so the list can be cleared below.
    eng::GameObject* stroke = eng::Instantiate(kStrokeTemplate, gameObject(), false);
    if (auto* line = stroke ? stroke->GetComponent<CDrawLine>() : nullptr) line->CurrentValue(m_vecPointList);
    else eng::LogError(std::string("CLineList: ") + kStrokeTemplate + " gave no stroke; the stroke is dropped");
    m_vecPointList.clear();
}

void CLineList::ShowIcon(const std::shared_ptr<eng::Sprite>& icon) {
    if (auto* image = m_ButtonImgObj.Get()) image->SetSprite(icon);
}

// Changes only the state and the icon; erasing is left to the callers.
void CLineList::SwitchOff() {
    m_isShow = false;
    // A finger still down must not continue its stroke when drawing is switched on again.
    m_bisMousePressed = false;
    ShowIcon(m_sprPenIcon);
}

void CLineList::Showtoggle() {
    EnsureBound();
    if (m_isShow) {
        LineClear();
        SwitchOff();
        return;
    }
    m_isShow = true;
    ShowIcon(m_sprKeshgomuIcon);
}

void CLineList::LineInitilize() {
    EnsureBound();
    SwitchOff();
    LineClear();
}

void CLineList::LineClear() {
    EnsureBound();
    LineReset();
    const auto strokes = gameObject().Children(); // a copy: destroying may change the list
    // Destroys every child of the pad, whatever it is, so nothing that must survive an erase may
    // be placed under it.
    for (const auto& stroke : strokes) eng::Destroy(*stroke);
}

void CLineList::LineReset() {
    if (auto* line = m_LineRenderer.Get()) line->SetPositionCount(0);
    m_vecPointList.clear();
}

void CLineList::DeclareContract(eng::SceneContract& contract) const { contract.Object(kButtonObject); }

} // namespace sansu
