#include "game/gui/replay/gif_preview_gui.h"

#include <future>

#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gif_encoder.h"
#include "engine/render/sketch.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game.h"
#include "game/core/game_save.h"
#include "game/core/save/data_folder.h"
#include "game/core/sound/ui_sounds.h"
#include "game/gui/gui_manager.h"
#include "game/gui/localized_text.h"
#include "game/gui/replay/gif_time_line.h"
#include "game/gui/speed_game_gui.h"
#include "game/ragdoll/camera/main_camera.h"

namespace zorvath {
namespace {

namespace fs = std::filesystem;

// Every second frame of the game is kept, and the GIF shows them as far apart.
constexpr int GAME_FRAMES_A_PICTURE = 2;
constexpr double GIF_MILLISECONDS_A_PICTURE = 1000.0 * GAME_FRAMES_A_PICTURE / Time::FRAME_RATE;
// What the worker can encode well within a frame of the game.
constexpr std::size_t PICTURES_A_BATCH = 2;

fs::path FreeFileIn(const fs::path& folder) {
  std::error_code error;
  for (auto number = std::distance(fs::directory_iterator(folder, error), {}) + 1;; ++number) {
    const fs::path file = folder / Format("zorvath{}.gif", number);
    if (!FileExists(file)) return file;
  }
}

void Finish(std::future<void>& worker) {
  if (worker.valid()) worker.get();
}

std::future<void> EncodeOnWorker(GifEncoder& encoder, std::vector<Picture> batch) {
  return std::async(std::launch::async, [&encoder, pictures = std::move(batch)]() mutable {
    for (Picture& picture : pictures) encoder.AddFrame(std::move(picture));
  });
}

}  // namespace

REGISTER_COMPONENT(GIFPreviewGUI);

fs::path GIFPreviewGUI::GetGIFSFolder() { return (m_desktop.empty() ? DataFolder() : m_desktop) / "Zorvath GIFs"; }

void GIFPreviewGUI::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_gifButton, m_saveButton, m_previewGUI, m_saveProgress, m_playIcon, m_pauseIcon);
  DECLARE_FIELDS(fields, m_rawImage, m_saveProgressor, m_timeLine, m_addRevers, m_status, m_statusDetail);
  DECLARE_ACTIONS(fields, &GIFPreviewGUI::HidePreview, &GIFPreviewGUI::PlayGIF, &GIFPreviewGUI::SavePreview);
}

void GIFPreviewGUI::Start() {
  // What a save cut short by a kill left behind, from this folder that only GIFs are written to.
  RemoveLeftoverTemporaries(GetGIFSFolder());
  m_renderCamera = MainCamera::instance().Child("GIF Camera").Get<Camera>();
  m_rawImage->SetImage({m_renderCamera->Target(), SpriteImage::WHOLE});
  m_gifButton->clicked.Subscribe(*this, [this] { ShowPreview(); });
}

void GIFPreviewGUI::AfterUpdate() {
  if (m_addFrames && Time::Scale() > 0 && std::exchange(m_addThisFrame, !m_addThisFrame)) Capture();
  m_playIcon->SetActive(!inGifPlay());
  m_pauseIcon->SetActive(inGifPlay());
}

void GIFPreviewGUI::Capture() {
  // What a finishing scene hides from the player stays out of the replay too.
  LayerMask layers = MainCamera::instance().camera().Layers();
  layers.Set(Layer("UI"), false);
  m_renderCamera->SetLayers(layers);
  m_replay.push_back(std::make_shared<const Sketch>(m_renderCamera->Note()));
  if (frameCount() > TOTAL_REPLAY_FRAMES) m_replay.pop_front();
}

void GIFPreviewGUI::ClearReplay() {
  m_playback.Stop();
  m_replay.clear();
}

void GIFPreviewGUI::ShowPreview() {
  if (isShowing() || inGifSave()) return;
  m_addFrames = false;
  m_previewGUI->SetActive(true);
  m_timeLine->ResetPosition();
  m_rawImage->SetEnabled(!m_replay.empty());
  m_saveButton->SetInteractable(!m_replay.empty());
  Report(m_replay.empty() ? "gif_empty" : "gif_hint");

  m_oldGameSpeed = Game::instance().GetSpeed();
  Game::instance().SetSpeed(0);
  SpeedGameGUI::instance().SetIgnoreKeyboard(true);
  GameSave::SetGifShown();
  GUIManager::instance().SetButtonEffects(false);
  UISounds::PlayGuiButton();
}

void GIFPreviewGUI::HidePreview() {
  m_playback.Stop();
  m_previewGUI->SetActive(false);
  m_addFrames = Game::state() != GameState::build;
  Game::instance().SetSpeed(m_oldGameSpeed);
  SpeedGameGUI::instance().SetIgnoreKeyboard(false);
  GUIManager::instance().SetButtonEffects(true);
  UISounds::PlayGuiButton();
}

int GIFPreviewGUI::FrameAt(float prc) const {
  return std::min(static_cast<int>(static_cast<float>(frameCount()) * prc), std::max(frameCount() - 1, 0));
}

void GIFPreviewGUI::UpdatePreviewImg(float prc) {
  m_playback.Stop();
  if (!m_replay.empty()) ShowFrame(FrameAt(prc));
}

void GIFPreviewGUI::ShowFrame(int index) {
  m_currFrame = index;
  m_renderCamera->Target()->Show(std::make_shared<const DrawList>(m_replay.at(index)->Lay()));
}

void GIFPreviewGUI::PlayGIF() {
  if (inGifPlay()) return m_playback.Stop();
  m_playback = Launch(PlayBack());
}

Sequence GIFPreviewGUI::PlayBack() {
  for (int index = m_startFrame; index <= m_endFrame && index < frameCount(); ++index) {
    ShowFrame(index);
    m_timeLine->ShowPosition(static_cast<float>(index) / static_cast<float>(frameCount()));
    co_await Frames(GAME_FRAMES_A_PICTURE);
  }
}

void GIFPreviewGUI::SavePreview() {
  if (inGifSave() || m_replay.empty()) return;
  m_playback.Stop();
  m_export = Launch(BuildGIF(FramesToSave()));
}

// The way back repeats neither end, since the GIF loops.
std::vector<GIFPreviewGUI::Frame> GIFPreviewGUI::FramesToSave() const {
  // A stop and a new play under the open preview leave a shorter replay than its trim was set on.
  const int last = std::min(m_endFrame, frameCount() - 1), first = std::min(m_startFrame, last);
  std::vector<Frame> frames;
  for (int i = first; i <= last; ++i) frames.push_back(m_replay.at(i));
  if (!m_addRevers->IsOn()) return frames;
  for (int i = last - 1; i > first; --i) frames.push_back(m_replay.at(i));
  return frames;
}

// Only this thread may draw, so it makes the pictures a batch ahead of the worker that encodes them. Each frame then
// waits for the worker's batch before, however long it takes: a save that waited on the clock would end on another
// frame in every run, and a script would not play alike twice.
Sequence GIFPreviewGUI::BuildGIF(std::vector<Frame> frames) {
  m_previewGUI->SetActive(false);
  m_saveProgress->SetActive(true);

  const std::shared_ptr<Texture> film = m_renderCamera->Target();
  GifEncoder encoder(film->width(), film->height(), GIF_MILLISECONDS_A_PICTURE);
  // Declared after the encoder: if the sequence is cut short, this waits for the worker before the encoder goes.
  std::future<void> worker;
  for (std::size_t next = 0; next < frames.size();) {
    std::vector<Picture> batch;
    while (batch.size() < PICTURES_A_BATCH && next < frames.size()) {
      film->Show(std::make_shared<const DrawList>(frames[next++]->Lay()));
      batch.push_back(film->Read());
    }
    Finish(worker);
    worker = EncodeOnWorker(encoder, std::move(batch));
    m_saveProgressor->SetFill(static_cast<float>(next) / static_cast<float>(frames.size()));
    co_await NextFrame();
  }
  Finish(worker);
  WriteGIF(encoder.Finish());

  m_saveProgress->SetActive(false);
  m_previewGUI->SetActive(true);
  if (m_currFrame < frameCount()) ShowFrame(m_currFrame);
}

void GIFPreviewGUI::WriteGIF(std::string_view bytes) {
  const fs::path file = FreeFileIn(GetGIFSFolder());
  Report(WriteFileAtomically(file, bytes) ? "gif_saved" : "gif_not_saved", file.string());
}

void GIFPreviewGUI::Report(const char* key, std::string detail) {
  m_status->SetKey(key);
  m_statusDetail->SetText(std::move(detail));
}

}  // namespace zorvath
