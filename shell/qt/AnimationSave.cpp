#include "shell/qt/AnimationSave.h"

#include <QFile>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <optional>

#include "shell/picture/Animation.h"
#include "shell/picture/PictureFiles.h"
#include "shell/qt/Suite.h"

namespace roulettes {

// What the threads and the window share: the window sets `stop`, a thread
// what it found, and the window reads that once the thread has finished.
struct AnimationSave::Job {
  QString path;
  std::vector<std::string> inputs;
  double ratio = 1;
  std::atomic<bool> stop = false;
  std::atomic<int> done = 0;  // thousandths of the frames' time
  std::optional<AnimationLength> length;
  QByteArray gif;
};

AnimationSave::AnimationSave(QWidget& window, ProgramMaker fresh, std::string caption, ShowBoxCall show)
    : QObject(&window),
      window_(window),
      fresh_(std::move(fresh)),
      caption_(std::move(caption)),
      show_(std::move(show)) {}

AnimationSave::~AnimationSave() {
  if (!thread_) return;
  job_->stop = true;
  thread_->wait();
  delete thread_;
}

void AnimationSave::Start(const QString& path, const std::vector<std::string>& inputs, double ratio,
                          std::optional<int> seconds) {
  if (Running() || !fresh_) return;
  job_ = std::make_shared<Job>();
  job_->path = path;
  job_->inputs = inputs;
  job_->ratio = ratio;
  Watch();
  if (seconds) {
    // A length of the user's: nothing to measure, nothing to ask.
    job_->length = AnimationLength{std::clamp(*seconds * 1000LL, 0LL, kLongestAnimationMs), false};
    return Measured();
  }
  Run([job = job_, fresh = fresh_] { job->length = FindLength(fresh, job->inputs, [&job] { return !job->stop; }); },
      &AnimationSave::Measured);
}

void AnimationSave::Run(std::function<void()> work, void (AnimationSave::*then)()) {
  thread_ = QThread::create(std::move(work));
  connect(thread_, &QThread::finished, this, [this, then] {
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    (this->*then)();
  });
  thread_->start(QThread::LowPriority);
}

void AnimationSave::Watch() {
  delete dialog_;
  dialog_ = new QProgressDialog(QTr("Ukládá se animace…"), QTr("Zrušit"), 0, 1000, &window_);
  dialog_->setWindowTitle(QTr("Uložit animaci"));
  // Not modal: the window goes on meanwhile. Shown only for a long save.
  dialog_->setWindowModality(Qt::NonModal);
  dialog_->setMinimumDuration(500);
  dialog_->setAutoClose(false);
  dialog_->setAutoReset(false);
  connect(dialog_, &QProgressDialog::canceled, this, [job = job_] { job->stop = true; });
  if (!poll_) {
    poll_ = new QTimer(this);
    poll_->setInterval(50);
    connect(poll_, &QTimer::timeout, this, [this] {
      if (job_ && dialog_ && !job_->stop) dialog_->setValue(job_->done);
    });
  }
  poll_->start();
  dialog_->setValue(0);
}

void AnimationSave::Measured() {
  if (job_->stop) return End();
  if (!job_->length) return Fail();
  if (job_->length->cut) {
    // Said before the frames are made, with the choice not to make them.
    poll_->stop();
    delete dialog_;
    dialog_ = nullptr;
    if (show_(LongAnimationBox(caption_)) != Answer::Yes) return End();
    Watch();
  }
  Run(
      [job = job_, fresh = fresh_] {
        job->gif = MakeAnimation(fresh, job->inputs, job->length->ms, job->ratio, [&job](double share) {
                     job->done = int(share * 1000);
                     return !job->stop;
                   }).gif;
      },
      &AnimationSave::Made);
}

void AnimationSave::Made() {
  const std::shared_ptr<Job> job = job_;
  End();
  if (job->stop) return;  // cancelled: nothing written, nothing to tell
  if (const auto failure = SaveFile(QFile::encodeName(job->path).toStdString(), job->gif)) {
    Tell(FailedSaveText(Saved::Animation, job->path, *failure));
  }
}

void AnimationSave::Fail() {
  const QString path = job_->path;
  End();
  Tell(QTr("Animaci se nepodařilo uložit do souboru {path}.", {{"path", path.toStdString()}}));
}

void AnimationSave::Tell(const QString& text) { show_(MessageBox(caption_, text.toStdString())); }

void AnimationSave::End() {
  if (poll_) poll_->stop();
  delete dialog_;
  dialog_ = nullptr;
  job_.reset();
}

}  // namespace roulettes
