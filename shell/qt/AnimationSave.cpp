#include "AnimationSave.h"

#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <atomic>

#include "Animation.h"
#include "PictureFiles.h"

namespace roulettes {

// What the thread and the window share: the window sets `stop`, the thread
// the rest, and the window reads the result once the thread has finished.
struct AnimationSave::Job {
  QString path;
  std::atomic<bool> stop = false;
  std::atomic<int> done = 0;  // thousandths of the frames' time
  std::atomic<bool> cut = false, measured = false;
  QByteArray gif;
};

AnimationSave::AnimationSave(QWidget& window, ProgramMaker fresh, std::function<void(const QString&)> tell)
    : QObject(&window), window_(window), fresh_(std::move(fresh)), tell_(std::move(tell)) {}

AnimationSave::~AnimationSave() {
  if (!thread_) return;
  job_->stop = true;
  thread_->wait();
  delete thread_;
}

void AnimationSave::Start(const QString& path, const std::vector<std::string>& inputs, double ratio) {
  if (Running() || !fresh_) return;
  auto job = std::make_shared<Job>();
  job->path = path;
  job_ = job;
  thread_ = QThread::create([job, fresh = fresh_, inputs, ratio] {
    const auto go_on = [&job] { return !job->stop; };
    const auto length = FindLength(fresh, inputs, go_on);
    if (!length) return;
    job->cut = length->cut;
    job->measured = true;
    job->gif = MakeAnimation(fresh, inputs, length->ms, ratio, [&job](double share) {
                 job->done = int(share * 1000);
                 return !job->stop;
               }).gif;
  });
  connect(thread_, &QThread::finished, this, &AnimationSave::Finished);

  dialog_ = new QProgressDialog(QStringLiteral("Ukládá se animace…"), QStringLiteral("Zrušit"), 0, 1000, &window_);
  dialog_->setWindowTitle(QStringLiteral("Uložit animaci"));
  // Not modal: the window goes on meanwhile; shown only for a long save.
  dialog_->setWindowModality(Qt::NonModal);
  dialog_->setMinimumDuration(500);
  dialog_->setAutoClose(false);
  dialog_->setAutoReset(false);
  connect(dialog_, &QProgressDialog::canceled, this, [job] { job->stop = true; });
  poll_ = new QTimer(this);
  poll_->setInterval(50);
  connect(poll_, &QTimer::timeout, this, &AnimationSave::Poll);
  poll_->start();
  dialog_->setValue(0);
  thread_->start(QThread::LowPriority);
}

void AnimationSave::Poll() {
  if (!job_ || !dialog_) return;
  if (job_->measured && job_->cut && dialog_->labelText().startsWith(QStringLiteral("Ukládá"))) {
    // Said before the frames are made, and at once.
    dialog_->setLabelText(
        QStringLiteral("Animace by trvala déle než 10 minut. Ukládá se jen jejích prvních 10 minut."));
    dialog_->show();
  }
  dialog_->setValue(job_->done);
}

void AnimationSave::Finished() {
  const std::shared_ptr<Job> job = std::move(job_);
  thread_->wait();
  delete thread_;
  thread_ = nullptr;
  delete poll_;
  poll_ = nullptr;
  delete dialog_;
  dialog_ = nullptr;
  if (job->stop) return;  // cancelled: nothing written, nothing to tell
  const QString why = SaveFile(job->path, job->gif);
  if (!why.isEmpty()) tell_("Animaci se nepodařilo uložit do souboru " + job->path + ".");
}

}  // namespace roulettes
