#include "sunpath/ui/frm_rose_des_vents.h"

#include "core/grille.h"
#include "core/messages.h"
#include "core/ui/couleur_qt.h"
#include "core/ui/editeur_en_place.h"
#include "core/ui/evenements_qt.h"
#include "core/ui/genre_fenetre.h"
#include "core/ui/impression_sans_imprimante.h"
#include "core/ui/titre_fenetre.h"
#include "core/ui/vue_grille.h"
#include "heatloss/etude_deperditions.h"
#include "sunpath/couleur_legende.h"
#include "sunpath/course_soleil.h"
#include "sunpath/diagramme_solaire.h"
#include "sunpath/etude_solaire.h"
#include "sunpath/masques_lointains.h"
#include "sunpath/orientation_plan.h"
#include "sunpath/saisie_masques.h"
#include "sunpath/ui/page_diagramme.h"
#include "sunpath/ui/page_masques.h"
#include "sunpath/ui/peintre_diagramme.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace {

// Taille de la fenêtre à sa création : 7875 twips de large.
constexpr int LargeurInitiale = 525;
constexpr int LargeurMinimale = 240;
// Boutons : à 80 twips du bord gauche.
constexpr int GaucheBoutons = 5;
constexpr int LargeurBoutons = 120;
// Marge sous les boutons.
constexpr int MargeBas = 6;
// La grille des masques est 180 twips moins large que l'image.
constexpr int RetraitGrille = 12;
// Abscisses des cases des mois, 0 à 5 sur la ligne de « Imprimer », 6 à 11 sur celle de
// « Masques lointains » (twips).
constexpr std::array<int, 12> GaucheMois{1920, 2790, 3600, 4710, 5640, 6690, 1890, 2790, 3600, 4710, 5640, 6690};

const QString TexteMasques = QStringLiteral("Masques lointains");
const QString TexteRose = QStringLiteral("Rose des vents");
const QString AideMasques = QStringLiteral("Pour entrer les coordonnées des masques lointains.");
const QString AideRose = QStringLiteral("Pour revenir à la rose des vents.");

void Colore(QWidget* w, Couleur texte, std::optional<Couleur> fond = {})
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, CouleurQt(texte));
    if (fond) {
        p.setColor(QPalette::Window, CouleurQt(*fond));
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

} // namespace

ImageDiagramme::ImageDiagramme(QWidget* parent)
    : QWidget(parent)
{
}

void ImageDiagramme::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), CouleurQt(CouleurFond));
    p.drawImage(0, 0, image);
}

Frm_RoseDesVents::Frm_RoseDesVents(ÉtudeSolaire& solaire, const ÉtudeDéperditions& déperditions,
                                   std::function<Couleur()> couleurInterface, Messages& messages, QWidget* parent)
    : QDialog(parent)
    , m_solaire(solaire)
    , m_déperditions(déperditions)
    , m_couleurInterface(std::move(couleurInterface))
    , m_messages(messages)
    , m_mesure(std::make_unique<MesureTextesQt>())
    , m_saisie(std::make_unique<SaisieMasques>(solaire.FeuilleMasquesLointains, messages))
{
    setObjectName(QStringLiteral("Frm_RoseDesVents"));
    setWindowTitle(QStringLiteral(" Rose des Vents"));
    // Fenêtre outil redimensionnable, centrée sur l'écran à sa première ouverture.
    DonneGenre(*this, {CadreFenêtre::OutilRedimensionnable, OuvertureFenêtre::CentréePremièreFois});
    setMinimumWidth(LargeurMinimale);

    m_image = new ImageDiagramme(this);
    m_image->setObjectName(QStringLiteral("Picture1"));
    m_image->setToolTip(QStringLiteral("Cliquez sur l'orientation de la paroi ou de la baie vitrée."));

    m_barre = new QScrollBar(Qt::Horizontal, m_image);
    m_barre->setObjectName(QStringLiteral("HScroll1"));
    m_barre->setRange(OrientationPlan::Minimum, OrientationPlan::Maximum);
    m_barre->setSingleStep(OrientationPlan::PetitPas);
    m_barre->setPageStep(OrientationPlan::GrandPas);
    m_barre->setValue(OrientationPlan::Ramenée(solaire.orientation));
    connect(m_barre, &QScrollBar::valueChanged, this, &Frm_RoseDesVents::changeOrientation);
    // Le curseur glissé s'arrête aussi sur les multiples de 5°, comme les masques qui ne
    // tournent que de pas de 5°.
    connect(m_barre, &QAbstractSlider::actionTriggered, this, [this](int action) {
        if (action == QAbstractSlider::SliderMove)
            m_barre->setSliderPosition(OrientationPlan::PlusProchePas(m_barre->sliderPosition()));
    });

    const std::array<QString, 4> légendes{QStringLiteral("Commune"), QStringLiteral("Altitude"),
                                          QStringLiteral("Latitude"), QStringLiteral("Longitude")};
    const std::array<QString, 4> noms{QStringLiteral("LabelCommune"), QStringLiteral("LabelAltitude"),
                                      QStringLiteral("LabelLatitude"), QStringLiteral("LabelLongitude")};
    for (std::size_t i = 0; i < m_site.size(); ++i) {
        m_site[i] = new QLabel(légendes[i], m_image);
        m_site[i]->setObjectName(noms[i]);
        m_site[i]->setFont(PoliceÉtiquettesSite());
        Colore(m_site[i], CouleurDessin, CouleurFond);
        m_site[i]->adjustSize();
    }
    const std::array<QString, 2> nomsMentions{QStringLiteral("LabelProjection"), QStringLiteral("LabelHeureSolaire")};
    for (std::size_t i = 0; i < m_mentions.size(); ++i) {
        m_mentions[i] = new QLabel(m_image);
        m_mentions[i]->setObjectName(nomsMentions[i]);
        m_mentions[i]->setFont(PoliceÉtiquettesSite());
        Colore(m_mentions[i], CouleurDessin, CouleurFond);
    }

    for (int m = 0; m < CourseSoleil::NombreMois; ++m) {
        const CourseSoleil::Mois& mois = CourseSoleil::TableMois()[std::size_t(m)];
        auto* c = new QCheckBox(mois.libellé, this);
        c->setObjectName(QStringLiteral("Check1_%1").arg(m));
        c->setFont(PoliceÉtiquettesSite());
        c->setChecked(true);
        // La légende s'écrit dans la couleur de la course de son mois, assombrie quand
        // celle-ci ne se lirait pas sur le fond de la fenêtre (le cyan pâle de juin…).
        Colore(c, CouleurLégende(mois.couleur, c->palette().color(QPalette::Window).rgb() & 0xFFFFFFu));
        connect(c, &QCheckBox::clicked, this, &Frm_RoseDesVents::dispose);
        m_mois[std::size_t(m)] = c;
    }

    m_imprimer = new QPushButton(QStringLiteral("Imprimer"), this);
    m_imprimer->setObjectName(QStringLiteral("Command1_0"));
    m_imprimer->setToolTip(QStringLiteral("Pour imprimer la rose des vents."));
    m_imprimer->setAutoDefault(false);
    connect(m_imprimer, &QPushButton::clicked, this, &Frm_RoseDesVents::imprime);
    m_masques = new QPushButton(TexteMasques, this);
    m_masques->setObjectName(QStringLiteral("Command1_1"));
    m_masques->setToolTip(AideMasques);
    m_masques->setAutoDefault(false);
    connect(m_masques, &QPushButton::clicked, this, &Frm_RoseDesVents::basculeVue);

    m_grille = new VueGrille(&solaire.FeuilleMasquesLointains, this);
    m_grille->setObjectName(QStringLiteral("MSFlexGrid1"));
    m_grille->setToolTip(QStringLiteral("Entrer la hauteur du masque, (en °), pour chaque orientation."));
    m_grille->fixeDéfilementMolette(true);
    m_grille->hide();
    m_grille->installEventFilter(this);
    m_éditeur = new QLineEdit(m_grille);
    m_éditeur->setObjectName(QStringLiteral("Text1"));
    m_éditeur->setFrame(false);
    m_éditeur->hide();
    m_éditeur->installEventFilter(this);
    connect(m_éditeur, &QLineEdit::textEdited, this, [this](const QString& t) { m_saisie->fixeTexte(t); });
    // Tab, Majuscule + Tab ou un clic sur un autre contrôle (« Imprimer », une case des
    // mois…) : la hauteur tapée est validée comme en quittant sa cellule ; Tab rend la main
    // à la grille, le contrôle cliqué garde le focus.
    ÉditeurEnPlace::QuandQuitté(*m_éditeur, [this](ÉditeurEnPlace::Sortie sortie) {
        if (sortie != ÉditeurEnPlace::Sortie::AutreContrôle) {
            valideSaisie();
            return;
        }
        if (!m_saisie->visible())
            return;
        m_saisie->fixeTexte(m_éditeur->text());
        m_saisie->valide();
        m_éditeur->hide();
        m_grille->rafraîchit();
    });

    connect(m_grille, &VueGrille::caractereTape, this, [this](const QString& t) {
        if (m_saisie->visible() || t.isEmpty())
            return;
        m_saisie->caractèreSurGrille(t.at(0).unicode());
        montreEditeur();
    });
    connect(m_grille, &VueGrille::toucheAppuyee, this, [this](int touche, Qt::KeyboardModifiers) {
        if (m_saisie->visible())
            return;
        // Entrée et le retour arrière ouvrent l'éditeur comme leurs caractères (13 et 8).
        const CodeTouche code = CodeToucheDeQt(touche);
        if (code != CodeTouche::Entrée && code != CodeTouche::RetourArrière)
            return;
        m_saisie->caractèreSurGrille(Code(code));
        montreEditeur();
    });
    connect(m_grille, &VueGrille::doubleClic, this, [this](int, int) {
        m_saisie->doubleClic();
        montreEditeur();
    });
    connect(m_grille, &VueGrille::clic, this, [this](int, int) {
        m_saisie->clic();
        m_grille->rafraîchit();
    });
    // Avant que la cellule courante ne change sous la souris, l'édition ouverte est validée.
    connect(m_grille, &VueGrille::appuiSouris, this,
            [this](int, int, Qt::MouseButton, Qt::KeyboardModifiers) { valideSaisie(); });

    m_largeurCasesMois = placeCasesMois();
    ajusteLargeurMinimale();
    resize(std::max(LargeurInitiale, minimumWidth()), LargeurInitiale + 80);
    dispose();
}

Frm_RoseDesVents::~Frm_RoseDesVents() = default;

bool Frm_RoseDesVents::vueGrille() const
{
    return m_masques->text() == TexteRose;
}

void Frm_RoseDesVents::montre()
{
    synchronise();
    // Rouverte sur la grille des masques, la fenêtre lui donne le clavier : la cellule
    // courante qu'elle montre prend ce qui est tapé.
    if (vueGrille())
        m_grille->setFocus();
    exec();
}

void Frm_RoseDesVents::synchronise()
{
    {
        const QSignalBlocker bloque(m_barre);
        const int valeur = std::clamp(int(m_solaire.orientation), OrientationPlan::Minimum, OrientationPlan::Maximum);
        m_barre->setValue(OrientationPlan::Ramenée(valeur));
        m_solaire.orientation = qint16(m_barre->value());
    }
    if (vueGrille())
        m_grille->rafraîchit();
    Dessine();
}

void Frm_RoseDesVents::changeOrientation(int valeur)
{
    const int ramenée = OrientationPlan::Ramenée(valeur);
    if (ramenée != valeur) {
        m_barre->setValue(ramenée); // ce changement redessine
        return;
    }
    m_solaire.orientation = qint16(valeur);
    Dessine();
}

void Frm_RoseDesVents::Dessine()
{
    EntréesDiagramme e;
    e.largeurImage = m_image->width();
    e.hauteurImage = m_image->height();
    e.orientation = m_barre->value();
    for (std::size_t m = 0; m < m_mois.size(); ++m)
        e.moisCochés[m] = m_mois[m]->isChecked();
    e.altitudeSite = m_déperditions.altitude();
    e.donnéesSite = m_déperditions.DonnéesSite();
    e.communeSite = m_déperditions.commune();
    e.masquesOrientés = MasquesLointains::Tourne(m_solaire.FeuilleMasquesLointains, e.orientation);
    // La barre de l'orientation couvre le bas de l'image.
    e.hauteurCachéeBas = m_barre->sizeHint().height();
    m_dernier = std::make_unique<DiagrammeSolaire>(::Dessine(e, *m_mesure));
    const DiagrammeSolaire& d = *m_dernier;

    QImage image(m_image->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    PeintDiagramme(image, CouleurFond, d.affichage);
    m_image->image = image;
    m_image->update();
    if (!d.complet)
        return;
    setWindowTitle(d.titre);
    const auto pose = [](QLabel* étiquette, const ÉtiquetteSite& é) {
        étiquette->setText(é.texte);
        étiquette->adjustSize();
        étiquette->move(int(std::lround(é.gauche)), int(std::lround(é.haut)));
    };
    for (std::size_t i = 0; i < m_site.size(); ++i)
        pose(m_site[i], d.étiquettes[i]);
    for (std::size_t i = 0; i < m_mentions.size(); ++i)
        pose(m_mentions[i], d.mentions[i]);
    // En dernier : la fenêtre élargie pour son titre est redessinée à sa nouvelle taille.
    ajusteLargeurMinimale();
}

void Frm_RoseDesVents::ajusteLargeurMinimale()
{
    // Assez large pour que chaque case de mois montre son libellé entier, et la barre de
    // titre le titre entier.
    const int voulue = std::max({LargeurMinimale, m_largeurCasesMois, LargeurTitreEntier(*this)});
    if (minimumWidth() != voulue)
        setMinimumWidth(voulue);
}

void Frm_RoseDesVents::dispose()
{
    if (m_dispositionEnCours)
        return;
    m_dispositionEnCours = true;
    const int largeur = width();
    const int hauteurBouton = m_imprimer->sizeHint().height();
    const int hautBoutons = largeur + 1;
    const int hauteurVoulue = hautBoutons + 2 * hauteurBouton + MargeBas;
    if (height() != hauteurVoulue)
        resize(largeur, hauteurVoulue);

    m_image->setGeometry(0, 0, largeur, largeur);
    m_imprimer->setGeometry(GaucheBoutons, hautBoutons, LargeurBoutons, hauteurBouton);
    m_masques->setGeometry(GaucheBoutons, hautBoutons + hauteurBouton, LargeurBoutons, hauteurBouton);
    placeCasesMois();
    const int hauteurBarre = m_barre->sizeHint().height();
    m_barre->setGeometry(0, largeur - hauteurBarre, largeur, hauteurBarre);
    if (vueGrille())
        m_grille->setGeometry(0, 0, largeur - RetraitGrille, largeur);
    m_dispositionEnCours = false;
    Dessine();
}

int Frm_RoseDesVents::placeCasesMois()
{
    // Chaque case à sa place dessinée, ou juste après sa voisine quand son libellé la
    // dépasse ; les six premières sur la ligne de « Imprimer », les autres sur celle de
    // « Masques lointains ».
    int droiteMax = 0;
    int droite = 0;
    for (std::size_t m = 0; m < m_mois.size(); ++m) {
        QCheckBox* c = m_mois[m];
        c->adjustSize();
        if (m % 6 == 0)
            droite = 0;
        const QPushButton* bouton = m < 6 ? m_imprimer : m_masques;
        const int gauche = std::max(int(std::lround(GaucheMois[m] / 15.0)), droite + 4);
        c->move(gauche, bouton->y() + (bouton->height() - c->height()) / 2);
        droite = gauche + c->width();
        droiteMax = std::max(droiteMax, droite + 4);
    }
    return droiteMax;
}

void Frm_RoseDesVents::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    dispose();
}

void Frm_RoseDesVents::basculeVue()
{
    if (!vueGrille()) {
        m_image->hide();
        m_masques->setText(TexteRose);
        m_masques->setToolTip(AideRose);
        const int largeur = m_image->width() - RetraitGrille;
        m_grille->setGeometry(0, 0, largeur, m_image->height());
        MasquesLointains::MetEnPage(m_solaire.FeuilleMasquesLointains, largeur * 15, m_couleurInterface ? m_couleurInterface() : Couleurs::SystèmeBouton);
        m_grille->show();
        m_grille->montreCellule(MasquesLointains::Directions, MasquesLointains::ColonneHauteur);
        m_grille->rafraîchit();
        for (QCheckBox* c : m_mois)
            c->hide();
        // La grille montre sa cellule courante : elle prend le clavier (le bouton cliqué le
        // garderait, et les hauteurs tapées n'iraient nulle part).
        m_grille->setFocus();
        return;
    }
    // Quitter la grille valide la hauteur en cours de saisie, comme quitter sa cellule :
    // seul Échap dans l'éditeur l'abandonne. Les masques redessinés plus bas la comptent.
    if (m_saisie->visible()) {
        m_saisie->fixeTexte(m_éditeur->text());
        m_saisie->valide();
    }
    m_éditeur->hide();
    m_image->show();
    m_grille->hide();
    m_masques->setText(TexteMasques);
    m_masques->setToolTip(AideMasques);
    for (QCheckBox* c : m_mois)
        c->show();
    changeOrientation(m_barre->value());
}

void Frm_RoseDesVents::montreEditeur()
{
    if (!m_saisie->visible())
        return;
    const Grille& g = m_solaire.FeuilleMasquesLointains;
    m_grille->montreCellule(g.ligneCourante(), g.colonneCourante());
    m_grille->rafraîchit();
    if (!m_grille->placeSurCellule(m_éditeur, g.ligneCourante(), g.colonneCourante())) {
        m_saisie->abandonne();
        return;
    }
    ÉditeurEnPlace::Suit(*m_éditeur, m_saisie->texte(), m_saisie->ouverture());
    m_éditeur->show();
    m_éditeur->setFocus();
}

void Frm_RoseDesVents::aprèsSaisie()
{
    if (m_saisie->visible())
        return;
    m_éditeur->hide();
    const Grille& g = m_solaire.FeuilleMasquesLointains;
    m_grille->montreCellule(g.ligneCourante(), g.colonneCourante());
    m_grille->rafraîchit();
    m_grille->setFocus();
}

void Frm_RoseDesVents::valideSaisie()
{
    if (!m_saisie->visible())
        return;
    m_saisie->fixeTexte(m_éditeur->text());
    m_saisie->valide();
    aprèsSaisie();
}

void Frm_RoseDesVents::done(int résultat)
{
    if (m_saisie->visible()) {
        m_saisie->fixeTexte(m_éditeur->text());
        if (m_saisie->changée()) {
            switch (m_messages.affiche(SaisieMasquesTextes::QuestionChangements(), BoutonsMessage::OuiNonAnnuler,
                                       IcôneMessage::Question, SaisieMasquesTextes::TitreMessage())) {
            case RéponseMessage::Oui: {
                // Validée comme par Entrée ; refusée, son message l'a dit et la fenêtre reste.
                const bool gardée = m_saisie->valide();
                aprèsSaisie();
                if (!gardée)
                    return;
                break;
            }
            case RéponseMessage::Non:
                break;
            default:
                m_éditeur->setFocus();
                return;
            }
        }
        m_saisie->abandonne();
        m_éditeur->hide();
        m_grille->rafraîchit();
    }
    QDialog::done(résultat);
}

bool Frm_RoseDesVents::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == m_grille && e->type() == QEvent::FocusIn && m_saisie->visible()) {
        // La grille reprend la main : l'édition ouverte est validée.
        valideSaisie();
    } else if (objet == m_éditeur && e->type() == QEvent::KeyPress) {
        m_saisie->fixeTexte(m_éditeur->text());
        if (m_saisie->toucheÉditeur(CodeToucheDeQt(*static_cast<QKeyEvent*>(e)))) {
            aprèsSaisie();
            return true;
        }
    }
    return QDialog::eventFilter(objet, e);
}

QImage Frm_RoseDesVents::pageImprimée()
{
    if (vueGrille()) {
        // La grille des masques entière : ses 72 lignes de hauteurs, non les seules lignes
        // que la fenêtre montre, sans sa barre de défilement ni les boutons.
        return PageGrilleMasques(m_solaire.FeuilleMasquesLointains);
    }
    // Le diagramme seul : son image et les étiquettes posées sur elle, sans la barre
    // de l'orientation qui en couvre le bas à l'écran ; la légende des mois tracés sous lui.
    QImage diagramme = m_image->image.copy();
    {
        QPainter p(&diagramme);
        for (QLabel* étiquette : m_site)
            if (étiquette->isVisibleTo(m_image))
                étiquette->render(&p, étiquette->pos());
        for (QLabel* étiquette : m_mentions)
            if (étiquette->isVisibleTo(m_image))
                étiquette->render(&p, étiquette->pos());
    }
    QList<MoisLégende> mois;
    for (std::size_t m = 0; m < m_mois.size(); ++m)
        if (m_mois[m]->isChecked())
            mois.append({m_mois[m]->text(), CourseSoleil::TableMois()[m].couleur});
    return PageDiagramme(diagramme, mois, PoliceÉtiquettesSite(), CouleurFond);
}

void Frm_RoseDesVents::imprime()
{
    const QImage page = pageImprimée();
    if (m_impression)
        m_impression(page);
    else
        imprimeParDéfaut(page);
}

void Frm_RoseDesVents::imprimeParDéfaut(const QImage& page)
{
    const QString titre = QStringLiteral("Imprimer");
    const ÉtudeImprimée étude = m_étudeImprimée ? m_étudeImprimée() : ÉtudeDuDessin({}, QDate::currentDate());
    const QString document = QStringLiteral("Rose des vents");
    const QString entête = EnTêteImpression(étude);
    const QPrinterInfo imprimante = QPrinterInfo::defaultPrinter();
    if (imprimante.isNull()) {
        // Sans imprimante par défaut, la page va dans un fichier PDF choisi dans la boîte
        // d'impression (qui offre aussi les imprimantes installées, s'il y en a).
        QPrinter fichier(QPrinter::HighResolution);
        if (!ChoisitFichierPdf(fichier, this, document, étude))
            return;
        QString erreurFichier;
        if (!ImprimeImage(fichier, page, logicalDpiX(), entête, &erreurFichier))
            m_messages.information(
                erreurFichier.isEmpty()
                    ? QStringLiteral("La rose des vents n'a pas pu être écrite dans le fichier « %1 » : vérifier son "
                                     "dossier, puis recommencer.")
                          .arg(fichier.outputFileName())
                    : QStringLiteral("La rose des vents n'a pas été imprimée. %1").arg(erreurFichier),
                IcôneMessage::Exclamation, titre);
        return;
    }
    QPrinter sortie(imprimante, QPrinter::HighResolution);
    sortie.setDocName(NomDocumentImprimé(étude, document));
    if (!ImprimeImage(sortie, page, logicalDpiX(), entête))
        m_messages.information(QStringLiteral("La rose des vents n'a pas pu être imprimée : vérifier l'imprimante "
                                              "par défaut, puis recommencer."),
                               IcôneMessage::Exclamation, titre);
}

bool Frm_RoseDesVents::ImprimeImage(QPrinter& imprimante, const QImage& page, double pointsParPouceÉcran,
                                    const QString& entête, QString* erreurFichier)
{
    if (page.isNull() || pointsParPouceÉcran <= 0)
        return false;
    const QImage image =
        imprimante.colorMode() == QPrinter::GrayScale ? page.convertToFormat(QImage::Format_Grayscale8) : page;
    const double résolution = imprimante.resolution();
    return ImprimeUnePage(
        imprimante,
        [&](QPainter& peintre, const QRectF& zonePage) {
            const QRectF reste = PeintEnTêteImpression(peintre, zonePage, entête);
            const QSizeF zone = reste.size();
            QSizeF taille = QSizeF(image.size()) * (résolution / pointsParPouceÉcran);
            if (taille.width() > zone.width() || taille.height() > zone.height())
                taille.scale(zone, Qt::KeepAspectRatio);
            peintre.setRenderHint(QPainter::SmoothPixmapTransform);
            // Les traits d'un pixel du diagramme gardent leurs pixels : l'image va sur la page
            // sans compression qui les brouille.
            peintre.setRenderHint(QPainter::LosslessImageRendering);
            peintre.drawImage(QRectF(reste.topLeft(), taille), image);
        },
        erreurFichier);
}
