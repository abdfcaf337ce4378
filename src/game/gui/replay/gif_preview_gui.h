#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace zorvath {

class Camera;
class Control;
class GifPreviewProgressBar;
class Image;
class LocalizedText;
class Text;
class Toggle;
struct Sketch;

// Keeps the latest stretch of a play, and lets the player watch it, trim it and save it as a GIF.
// A frame is kept as what the camera's drawables asked to draw. It is laid out and becomes pixels only when it is
// shown or saved, so recording never waits for the graphics driver and costs little.
class GIFPreviewGUI : public Component, public Single<GIFPreviewGUI> {
 public:
  static constexpr int TOTAL_REPLAY_FRAMES = 300;

  // Without a desktop, the folder for GIFs lies in the data folder.
  static void SetDesktop(std::filesystem::path desktop) { m_desktop = std::move(desktop); }
  static std::filesystem::path GetGIFSFolder();

  void Declare(Fields& fields) override;
  void Start() override;
  void AfterUpdate() override;

  // -- Recording
  void SetAddFrames(bool add) { m_addFrames = add; }
  void ClearReplay();
  int frameCount() const { return static_cast<int>(m_replay.size()); }

  // -- The window. The game stands still while it is open.
  void ShowPreview();
  void HidePreview();
  void PlayGIF();
  void SavePreview();
  bool isShowing() const { return m_previewGUI->IsSwitchedOn(); }
  int currFrame() const { return m_currFrame; }
  bool inGifPlay() const { return m_playback.IsRunning(); }
  bool inGifSave() const { return m_export.IsRunning(); }

  // -- For the time line; `prc` is a share of the recording.
  void UpdatePreviewImg(float prc);
  void UpdateStartFrame(float prc) { m_startFrame = FrameAt(prc); }
  void UpdateEndFrame(float prc) { m_endFrame = FrameAt(prc); }

 private:
  using Frame = std::shared_ptr<const Sketch>;

  void Capture();
  int FrameAt(float prc) const;
  void ShowFrame(int index);
  Sequence PlayBack();
  std::vector<Frame> FramesToSave() const;
  Sequence BuildGIF(std::vector<Frame> frames);
  void WriteGIF(std::string_view bytes);
  void Report(const char* key, std::string detail = {});

  static inline std::filesystem::path m_desktop;

  Ref<Control> m_gifButton, m_saveButton;
  Ref<Object> m_previewGUI, m_saveProgress, m_playIcon, m_pauseIcon;
  Ref<Image> m_rawImage, m_saveProgressor;
  Ref<GifPreviewProgressBar> m_timeLine;
  Ref<Toggle> m_addRevers;
  Ref<LocalizedText> m_status;
  Ref<Text> m_statusDetail;

  Ref<Camera> m_renderCamera;
  std::deque<Frame> m_replay;
  bool m_addFrames = false;
  bool m_addThisFrame = false;
  // The trim includes both its ends.
  int m_currFrame = 0, m_startFrame = 0, m_endFrame = 0;
  float m_oldGameSpeed = 1;
  Task m_playback, m_export;
};

}  // namespace zorvath
