// The Dictionary program: the main window over the dictionaries in the
// folder Data beside the program, or in the installed share folder. Any
// argument starts it in the notification area.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <exception>

#include "app/shell/desktop_services.h"
#include "app/shell/dictionary_window.h"
#include "app/settings/ini_settings_store.h"
#include "app/language/message_box_service.h"
#include "app/shell/program_icon.h"
#include "app/shell/program_start.h"
#include "app/shell/x11_keyboard_layout.h"
#include "capture/x11/pointer/desktop_word_at_pointer.h"
#include "dictionary/file_locations.h"
#include "speech/espeak_engine.h"
#include "speech/ui/qt_audio_output.h"

int main(int argc, char** argv) {
  // Counted before Qt takes its own options (-platform, -style) out of them.
  const bool argumentsGiven = argc > 1;
  QApplication application(argc, argv);
  QApplication::setApplicationName("Lexorin");
  // The desktop entry's name: desktops match the window to its entry.
  QApplication::setDesktopFileName("org.lexorin.dictionary");
  QApplication::setWindowIcon(lexorin::MakeProgramIcon());
  // Relative paths (Data/..., the help documents) are taken from the folder
  // that holds Data, wherever the program was started from.
  const QString programFolder = QCoreApplication::applicationDirPath();
  const lexorin::FileLocations files = lexorin::LocateFiles(programFolder.toStdString());
  QDir::setCurrent(QString::fromStdString(files.home.string()));

  try {
    lexorin::MessageBoxService messages;
    const auto keyboard = lexorin::MakeX11KeyboardLayoutSwitch();
    lexorin::IniSettingsStore settings(lexorin::IniSettingsStore::UserFile());
    lexorin::DesktopDocumentOpener documents;
    lexorin::SystemTrayIcon tray;
    // Speech plays on the default sound device; without one nothing is heard.
    lexorin::speech::QtAudioOutput sound;
    lexorin::speech::EspeakEngine speech(sound);
    // The word under the pointer for the point capture modes: the desktop's
    // accessibility tree, then the pixels. It connects to nothing until the
    // first request, on the capture worker.
    const auto pointerWords = lexorin::capture::pointer::MakeDesktopWordAtPointer();
    lexorin::WindowServices services;
    services.programFolder = programFolder.toStdString();
    services.files = files;
    services.messages = &messages;
    services.keyboard = keyboard.get();
    services.settings = &settings;
    services.documents = &documents;
    services.tray = &tray;
    services.speechEngine = &speech;
    services.wordAtPointer = pointerWords.get();
    lexorin::DictionaryWindow window(services);
    lexorin::StartDictionaryWindow(window, argumentsGiven ? lexorin::StartMode::Hidden : lexorin::StartMode::Shown);
    return QApplication::exec();
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, "Lexorin", QString::fromUtf8(error.what()));
    return 1;
  }
}
