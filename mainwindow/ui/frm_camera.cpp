/*
 * Runs a modal help-video dialog with two alternating views: a player, and a palette of command
 * buttons that picks the next video. Requests go through joue(), which checks the file, builds the
 * multimedia objects if needed, then hands over the source. m_joueur stays null until that
 * creation succeeds, so code using it tests it first. m_vidéo and m_erreurDite link the current
 * request to the asynchronous error handler, and fermeVidéo() resets the player between videos and
 * on closing.
 */
#include "mainwindow/ui/frm_camera.h"

#include "core/messages.h"
#include "core/surface_dessin.h"
#include "core/ui/genre_fenetre.h"
#include "editor/barre_outils.h"
#include "mainwindow/disposition.h"
#include "mainwindow/ui/icones.h"
#include "mainwindow/ui/lecture_video.h"
#include "mainwindow/videos_aide.h"

#include <QAudioOutput>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMediaPlayer>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace {

int px(int twips)
{
    return TwipsEnPixels(twips);
}

// La raison d'une erreur du lecteur, en français (le texte de Qt est en anglais).
QString RaisonErreurLecteur(QMediaPlayer::Error erreur)
{
    // NoError leaves the switch and shares the final wording, as does a value outside the
    // enumeration.
    switch (erreur) {
    case QMediaPlayer::ResourceError:
        return QStringLiteral("le fichier est illisible ou n'est pas une vidéo");
    case QMediaPlayer::FormatError:
        return QStringLiteral("son format n'est pas pris en charge par le lecteur de cet ordinateur");
    case QMediaPlayer::NetworkError:
        return QStringLiteral("le réseau ne répond pas");
    case QMediaPlayer::AccessDeniedError:
        return QStringLiteral("sa lecture n'est pas permise");
    case QMediaPlayer::NoError:
        break;
    }
    return QStringLiteral("erreur inconnue du lecteur");
}

} // namespace

Frm_Camera::Frm_Camera(Messages& messages, QWidget* parent, std::function<void()> avantLecteur)
    : QDialog(parent)
    , m_messages(messages)
    , m_avantLecteur(std::move(avantLecteur))
{
    setObjectName(QStringLiteral("Frm_Camera"));
    setWindowTitle(QStringLiteral("Vidéo"));
    resize(px(9600), px(7200));
    DonneGenre(*this, {CadreFenêtre::DialogueRedimensionnable});

    // Le lecteur : la place de l'image et, dessous, ses commandes de lecture. L'image et
    // le lecteur lui-même ne sont créés qu'à la première vidéo jouée.
    m_lecteur = new QWidget(this);
    m_lecteur->setObjectName(QStringLiteral("MP1"));
    m_écran = new QWidget(m_lecteur);
    // A plain QWidget paints its palette's Window colour only with this flag, so the black
    // backdrop depends on it.
    m_écran->setAutoFillBackground(true);
    QPalette noir = m_écran->palette();
    noir.setColor(QPalette::Window, Qt::black);
    m_écran->setPalette(noir);
    auto* écran = new QVBoxLayout(m_écran);
    écran->setContentsMargins(0, 0, 0, 0);
    m_lecture = new QToolButton(m_lecteur);
    m_lecture->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    m_lecture->setToolTip(QStringLiteral("Lecture ou pause"));
    m_position = new QSlider(Qt::Horizontal, m_lecteur);
    auto* commandes = new QHBoxLayout;
    commandes->addWidget(m_lecture);
    commandes->addWidget(m_position, 1);
    auto* colonne = new QVBoxLayout(m_lecteur);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->addWidget(m_écran, 1);
    colonne->addLayout(commandes);
    connect(m_lecture, &QToolButton::clicked, this, [this] {
        // The button exists before the player does, and a closed video leaves an empty source; in
        // both cases a click does nothing.
        if (!m_joueur)
            return;
        if (m_joueur->playbackState() == QMediaPlayer::PlayingState)
            m_joueur->pause();
        else if (!m_joueur->source().isEmpty())
            m_joueur->play();
    });

    // La palette des commandes, cinq boutons par rangée comme la barre d'outils.
    m_palette = new QGroupBox(QStringLiteral("Commandes : "), this);
    m_palette->setObjectName(QStringLiteral("Frame1"));
    m_palette->setGeometry(px(60), px(60), px(2535), px(3615));
    const int côté = px(BarreOutils::CôtéBouton);
    for (int i = 1; i <= VidéosAide::BoutonsPalette; ++i) {
        auto* b = new QToolButton(m_palette);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        // Buttons fill rows of five on a 480-twip grid. Button 7 gives column 6 % 5 = 1 and row 6
        // / 5 = 1, so it sits at x = 600, y = 720 twips.
        b->setGeometry(px(120 + 480 * ((i - 1) % 5)), px(240 + 480 * ((i - 1) / 5)), côté, côté);
        const VidéosAide::CommandePalette c = VidéosAide::CommandeDuBoutonPalette(i);
        // c.indice is numbered separately for file commands and toolbar commands, so this flag
        // must choose the table before the index is used.
        if (c.fichier) {
            b->setIcon(IcôneFichier(BoutonFichier(c.indice)));
            b->setToolTip(BoutonsFichier().at(std::size_t(c.indice)).infoBulle);
        } else {
            b->setIcon(IcôneBarre(BoutonBarre(c.indice)));
            b->setToolTip(DescriptionBouton(BoutonBarre(c.indice)).infoBulle);
        }
        b->setIconSize(QSize(côté - 6, côté - 6));
        connect(b, &QToolButton::clicked, this, [this, i] { clicPalette(i); });
        // Buttons count from 1 and slots from 0, so BoutonsPalette has to stay within the 33 slots
        // of m_boutons.
        m_boutons[std::size_t(i - 1)] = b;
    }
    m_palette->hide();

    m_choix = new QPushButton(QStringLiteral("Cliquer pour sélectionner une vidéo d'aide"), this);
    m_choix->setObjectName(QStringLiteral("Command1_0"));
    // Inside a QDialog a push button is auto-default, and Enter would otherwise trigger it.
    m_choix->setAutoDefault(false);
    connect(m_choix, &QPushButton::clicked, this, &Frm_Camera::choisit);
    dispose();
}

Frm_Camera::~Frm_Camera()
{
    fermeVidéo();
}

void Frm_Camera::montre()
{
    // Modality has to be set before show(). The window is shown before joue() so that a
    // missing-video message appears over it; exec() then blocks until the dialog ends.
    setWindowModality(Qt::ApplicationModal);
    show();
    joue(VidéosAide::Introduction());
    exec();
    fermeVidéo();
}

bool Frm_Camera::joue(const QString& nom)
{
    const QString chemin = VidéosAide::Chemin(nom);
    if (!QFileInfo(chemin).isFile()) {
        // Closing first keeps the previous video from playing on behind the message.
        fermeVidéo();
        m_messages.information(VidéosAide::MessageAbsente(nom), IcôneMessage::Information, QStringLiteral("Vestrane."));
        return false;
    }
    if (!m_joueur && !créeLecteur()) {
        m_messages.information(VidéosAide::MessageSansLecteur(nom), IcôneMessage::Exclamation,
                               QStringLiteral("Vestrane."));
        return false;
    }
    // Both fields are set before setSource(), since an error raised while loading reads them to
    // name the video and to decide whether to speak.
    m_vidéo = nom;
    m_erreurDite = false;
    m_joueur->setSource(QUrl::fromLocalFile(chemin));
    m_joueur->play();
    return true;
}

bool Frm_Camera::créeLecteur()
{
    // Le travail en cours est sauvegardé avant que le multimédia ne se charge : ce qu'il
    // charge n'est pas à nous.
    if (m_avantLecteur)
        m_avantLecteur();
    // On failure m_joueur stays null, so the next present video tries again and calls
    // m_avantLecteur again.
    if (!LectureVidéoPossible())
        return false;
    m_image = new QVideoWidget(m_écran);
    m_écran->layout()->addWidget(m_image);
    m_joueur = new QMediaPlayer(this);
    m_son = new QAudioOutput(this);
    m_joueur->setAudioOutput(m_son);
    m_joueur->setVideoOutput(m_image);
    connect(m_joueur, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState état) {
        m_lecture->setIcon(style()->standardIcon(état == QMediaPlayer::PlayingState ? QStyle::SP_MediaPause
                                                                                  : QStyle::SP_MediaPlay));
    });
    // Qt gives milliseconds, so a 90-second video sets the slider range to 0–90000.
    connect(m_joueur, &QMediaPlayer::durationChanged, this, [this](qint64 d) { m_position->setRange(0, int(d)); });
    connect(m_joueur, &QMediaPlayer::positionChanged, this, [this](qint64 p) {
        // Playback must not pull the handle away while the user drags it. The reverse link uses
        // sliderMoved, which setValue() does not emit, so the two connections cannot loop.
        if (!m_position->isSliderDown())
            m_position->setValue(int(p));
    });
    connect(m_position, &QSlider::sliderMoved, m_joueur, [this](int p) { m_joueur->setPosition(p); });
    connect(m_joueur, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error erreur, const QString&) {
        // Une erreur dite une fois par vidéo donnée au lecteur, en français.
        if (erreur == QMediaPlayer::NoError || m_erreurDite || m_vidéo.isEmpty())
            return;
        m_erreurDite = true;
        m_messages.information(VidéosAide::MessageLectureImpossible(m_vidéo, RaisonErreurLecteur(erreur)),
                               IcôneMessage::Exclamation, QStringLiteral("Vestrane."));
    });
    return true;
}

void Frm_Camera::fermeVidéo()
{
    // The name is cleared first because the error handler ignores errors when it is empty, which
    // silences those raised by unloading. Repeated calls do no harm.
    m_vidéo.clear();
    if (!m_joueur)
        return;
    m_joueur->stop();
    m_joueur->setSource(QUrl());
}

void Frm_Camera::choisit()
{
    m_lecteur->hide();
    fermeVidéo();
    m_palette->show();
    // The choice button was created later and so stacks above the palette until this call.
    m_palette->raise();
}

void Frm_Camera::clicPalette(int i)
{
    const auto vidéo = VidéosAide::DuBoutonPalette(i);
    // A button without a video leaves the palette open for another choice.
    if (!vidéo)
        return;
    m_palette->hide();
    m_lecteur->show();
    joue(*vidéo);
}

void Frm_Camera::showEvent(QShowEvent* e)
{
    // Each showing starts on the player view, even if the window was closed with the palette open.
    m_palette->hide();
    m_lecteur->show();
    dispose();
    QDialog::showEvent(e);
}

void Frm_Camera::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    dispose();
}

void Frm_Camera::dispose()
{
    // Sizes go to twips for the layout arithmetic, then back to pixels. The player stops 1000
    // twips above the bottom and the button starts at 980, leaving a 20-twip gap; the clamps to 0
    // avoid negative sizes in a tiny window.
    const int w = width() * int(TwipsParPixel);
    const int h = height() * int(TwipsParPixel);
    m_lecteur->setGeometry(0, 0, width(), std::max(px(h - 1000), 0));
    m_choix->setGeometry(px(60), px(h - 980), std::max(px(w - 180), 0), px(375));
}

void Frm_Camera::closeEvent(QCloseEvent* e)
{
    // Stops the sound before the window goes away.
    fermeVidéo();
    QDialog::closeEvent(e);
}
