#include "mainwindow/ui/frm_parametrage.h"

#include "core/ui/evenements_qt.h"
#include "core/ui/genre_fenetre.h"
#include "mainwindow/etude.h"
#include "core/grille.h"
#include "core/parametrage.h"
#include "core/ui/vue_grille.h"
#include "mainwindow/disposition.h"
#include "mainwindow/fenetre_principale.h"
#include "mainwindow/reglages.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

int px(int twips)
{
    return TwipsEnPixels(twips);
}

QRect enPixels(int x, int y, int l, int h)
{
    return QRect(px(x), px(y), px(l), px(h));
}

// Éditeur en place : Entrée le referme (le signal `entree` est émis).
class ÉditeurCellule : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    std::function<void()> quandEntrée;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (CodeToucheDeQt(*e) == CodeTouche::Entrée) {
            if (quandEntrée)
                quandEntrée();
            return;
        }
        QLineEdit::keyPressEvent(e);
    }
};

constexpr int LargeurFenêtre = 6255;
constexpr int HauteurFenêtre = 5790;
// La dernière ligne des valeurs par défaut (la température de surface du sol chauffant).
constexpr int DernièreValeurParDéfaut = 11;

// En-tête d'une grille : gras, centré, sur le fond des infobulles.
void entête(Grille& g, const QString& a, const QString& b)
{
    g.fixeTexte(0, 0, a);
    g.fixeTexte(0, 1, b);
    for (int c = 0; c < 2; ++c) {
        FormatCellule& f = g.format(0, c);
        f.gras = true;
        f.alignement = AlignementCellule::CentreCentre;
        f.couleurFond = Couleurs::SystèmeInfoBulle;
    }
    g.couleurSélection = Couleurs::SystèmeFenêtre;
    g.couleurTexteSélection = Couleurs::SystèmeTexteFenêtre;
}

} // namespace

Frm_Parametrage::Frm_Parametrage(FenêtrePrincipale& logique, QWidget* parent)
    : QDialog(parent)
    , m_logique(logique)
    , m_p(logique.étude.paramétrage)
{
    setObjectName(QStringLiteral("Frm_Parametrage"));
    setWindowTitle(QStringLiteral(" Paramétrage."));
    setFixedSize(px(LargeurFenêtre), px(HauteurFenêtre));
    // Dialogue fixe avec sa case de fermeture, centré sur l'écran à chaque ouverture.
    DonneGenre(*this, {CadreFenêtre::DialogueFixe, OuvertureFenêtre::CentréeChaqueFois});

    auto* frame3 = new QGroupBox(QStringLiteral("Tube : "), this);
    frame3->setObjectName(QStringLiteral("Frame3"));
    frame3->setGeometry(enPixels(0, 0, 6255, 2175));
    auto* frame1 = new QGroupBox(QStringLiteral("Installation :"), frame3);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(enPixels(120, 240, 3615, 1815));
    auto* frame2 = new QGroupBox(QStringLiteral("Matière :"), frame3);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setGeometry(enPixels(3840, 240, 2295, 1815));

    const QStringList libellés = {QStringLiteral("Distance d'une paroi extérieure (m) :"),
                                  QStringLiteral("Distance d'une paroi intérieure (m) :"),
                                  QStringLiteral("Rayon de courbure (m) :"),
                                  QStringLiteral("Longueur du sol au collecteur (m) :")};
    const QList<int> hauts = {360, 720, 1080, 1440};
    auto* groupe = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(libellés[i], frame1);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        l->setGeometry(enPixels(60, hauts[i] + 30, 2650, 240));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* t = new QLineEdit(frame1);
        t->setObjectName(QStringLiteral("Text1_%1").arg(i));
        t->setGeometry(enPixels(i == 3 ? 2820 : 2800, hauts[i], 615, 285));
        t->setAlignment(Qt::AlignRight);
        connect(t, &QLineEdit::textChanged, this, [this, i](const QString& texte) {
            if (!m_chargement)
                m_p.distances[std::size_t(i)] = texte;
        });
        m_distances[std::size_t(i)] = t;

        auto* o = new QRadioButton(Paramétrage::MatièresTube().at(i), frame2);
        o->setObjectName(QStringLiteral("Option1_%1").arg(i));
        o->setGeometry(enPixels(120, hauts[i], 2055, 255));
        groupe->addButton(o, i);
        m_matières[std::size_t(i)] = o;
    }
    m_distances[2]->setToolTip(QStringLiteral("Le rayon de courbure minimum est égale à :"));
    m_distances[3]->setToolTip(QStringLiteral("Longueur ajouter 2 fois, automatiquement, à la mesure horizontale de "
                                              "tube pour avoir la longueur totale d'une boucle."));
    connect(groupe, &QButtonGroup::idToggled, this, [this](int id, bool coché) {
        if (coché && !m_chargement)
            m_p.matièreTube = id;
    });

    m_frame4 = new QGroupBox(QStringLiteral("Liste de locaux :"), this);
    m_frame4->setObjectName(QStringLiteral("Frame4"));
    m_frame4->setGeometry(enPixels(0, 2220, 3255, 3135));
    m_frame5 = new QGroupBox(QStringLiteral("Valeurs par défaut :"), this);
    m_frame5->setObjectName(QStringLiteral("Frame5"));
    m_frame5->setGeometry(enPixels(3360, 2220, 2535, 3135));

    m_locaux = new VueGrille(&m_p.FeuilleLocaux, m_frame4);
    m_locaux->setObjectName(QStringLiteral("MSHFlexGrid1"));
    m_défauts = new VueGrille(&m_p.FeuilleValeursParDéfaut, m_frame5);
    m_défauts->setObjectName(QStringLiteral("MSHFlexGrid2"));

    auto* éditeurLocaux = new ÉditeurCellule(m_frame4);
    éditeurLocaux->setObjectName(QStringLiteral("Text2"));
    éditeurLocaux->setFrame(false);
    éditeurLocaux->hide();
    éditeurLocaux->quandEntrée = [this] { entrée(m_locaux, m_éditeurLocaux); };
    m_éditeurLocaux = éditeurLocaux;
    auto* éditeurDéfauts = new ÉditeurCellule(m_frame5);
    éditeurDéfauts->setObjectName(QStringLiteral("Text3"));
    éditeurDéfauts->setFrame(false);
    éditeurDéfauts->hide();
    éditeurDéfauts->quandEntrée = [this] { entrée(m_défauts, m_éditeurDéfauts); };
    m_éditeurDéfauts = éditeurDéfauts;

    // Chaque changement du texte de l'éditeur va aussitôt dans la cellule courante.
    for (auto [vue, éditeur] : {std::pair{m_locaux, m_éditeurLocaux}, std::pair{m_défauts, m_éditeurDéfauts}}) {
        connect(éditeur, &QLineEdit::textChanged, this, [this, vue = vue](const QString& t) {
            if (m_chargement)
                return;
            vue->grille()->fixeTexteCourant(t);
            vue->rafraîchit();
        });
    }
    connect(m_locaux, &VueGrille::clic, this, [this](int, int) { ouvreÉditeur(m_locaux, m_éditeurLocaux); });
    connect(m_défauts, &VueGrille::clic, this, [this](int, int) { clicDéfauts(); });

    m_valider = new QPushButton(QStringLiteral("Valider"), this);
    m_valider->setObjectName(QStringLiteral("Command1"));
    m_valider->setGeometry(enPixels(15, 5400, 5800, 375));
    m_valider->setAutoDefault(false);
    connect(m_valider, &QPushButton::clicked, this, &Frm_Parametrage::valide);
    // Le petit bouton à image en bas à droite n'a aucune action : jamais montré, pour qu'on
    // ne voie pas un bouton muet qui ne dit ni ne fait rien.
    auto* command2 = new QPushButton(this);
    command2->setObjectName(QStringLiteral("Command2"));
    command2->setGeometry(enPixels(5880, 5400, 375, 375));
    command2->setAutoDefault(false);
    command2->hide();

    charge();
}

void Frm_Parametrage::dispose()
{
    Grille& locaux = m_p.FeuilleLocaux;
    entête(locaux, QStringLiteral("Désignation"), QStringLiteral("°C"));
    locaux.fixeLargeurColonne(0, 1500);
    locaux.fixeLargeurColonne(1, 500);
    Grille& défauts = m_p.FeuilleValeursParDéfaut;
    entête(défauts, QStringLiteral("Désignation"), QStringLiteral("Valeur"));
    défauts.fixeLargeurColonne(0, 2600);
    défauts.fixeLargeurColonne(1, 800);

    // Les deux grilles ont la même hauteur, faite de lignes entières : au moins celle du
    // dessin, et assez pour l'en-tête et les onze valeurs par défaut, sans qu'aucune ligne
    // ne soit coupée par leur bas. Les cadres, le bouton « Valider » et la fenêtre suivent.
    int hauteur = 0;
    for (int l = 0; l < défauts.lignes() && (l <= DernièreValeurParDéfaut || hauteur < px(3135 - 330)); ++l)
        hauteur += px(défauts.hauteurLigne(l));
    const int cadre = hauteur + px(330);
    const int largeur4 = px(1500 + 500 + 310 + 80);
    m_locaux->setGeometry(px(30), px(280), px(1500 + 500 + 310), hauteur);
    m_frame4->setGeometry(0, px(2220), largeur4, cadre);
    m_frame5->setGeometry(largeur4 + px(100), px(2220), px(LargeurFenêtre) - largeur4 - px(200), cadre);
    m_défauts->setGeometry(px(30), px(280), std::min(px(2600 + 800 + 310), m_frame5->width() - px(60)), hauteur);
    const int basCadres = px(2220) + cadre;
    m_valider->move(m_valider->x(), basCadres + px(5400 - 2220 - 3135));
    if (auto* command2 = findChild<QPushButton*>(QStringLiteral("Command2")))
        command2->move(command2->x(), m_valider->y());
    setFixedSize(px(LargeurFenêtre), m_valider->y() + m_valider->height() + px(HauteurFenêtre - 5400 - 375));
}

void Frm_Parametrage::charge()
{
    m_chargement = true;
    for (int i = 0; i < 4; ++i)
        m_distances[std::size_t(i)]->setText(m_p.distances[std::size_t(i)]);
    if (m_p.matièreTube >= 0 && m_p.matièreTube < 4)
        m_matières[std::size_t(m_p.matièreTube)]->setChecked(true);
    m_éditeurLocaux->hide();
    m_éditeurDéfauts->hide();
    dispose();
    m_p.FeuilleLocaux.fixeCellule(std::min(1, m_p.FeuilleLocaux.lignes() - 1), 0);
    m_p.FeuilleValeursParDéfaut.fixeCellule(1, 1);
    m_locaux->rafraîchit();
    m_défauts->rafraîchit();
    m_chargement = false;
}

void Frm_Parametrage::montre()
{
    charge();
    exec();
}

void Frm_Parametrage::ouvreÉditeur(VueGrille* vue, QLineEdit* éditeur)
{
    const Grille& g = *vue->grille();
    if (!vue->placeSurCellule(éditeur, g.ligneCourante(), g.colonneCourante()))
        return;
    éditeur->setGeometry(éditeur->geometry().adjusted(-1, -1, 0, 0));
    m_chargement = true;
    éditeur->setText(g.texteCourant());
    m_chargement = false;
    éditeur->show();
    éditeur->raise();
    éditeur->setFocus();
}

void Frm_Parametrage::clicDéfauts()
{
    const Grille& g = m_p.FeuilleValeursParDéfaut;
    const int ligne = g.ligneCourante();
    if (ligne == ValeursDéfaut::LigneÉtanchéité) {
        m_éditeurDéfauts->hide();
        ChangeÉtanchéité(m_p);
        m_défauts->rafraîchit();
        return;
    }
    if (ligne > ValeursDéfaut::Nombre)
        return;
    ouvreÉditeur(m_défauts, m_éditeurDéfauts);
}

void Frm_Parametrage::entrée(VueGrille* vue, QLineEdit* éditeur)
{
    éditeur->hide();
    Grille& g = *vue->grille();
    EntréeLocaux(g, g.ligneCourante());
    vue->rafraîchit();
}

void Frm_Parametrage::valide()
{
    if (m_éditeurDéfauts->isVisible())
        entrée(m_défauts, m_éditeurDéfauts);
    m_éditeurLocaux->hide();
    m_logique.ValideParamétrage();
    m_locaux->rafraîchit();
    m_défauts->rafraîchit();
    if (isVisible())
        QDialog::accept();
}

void Frm_Parametrage::closeEvent(QCloseEvent* e)
{
    // La case de fermeture valide comme « Valider » ; la fenêtre n'est que cachée.
    valide();
    e->accept();
}

void Frm_Parametrage::reject()
{
    // Échap ne fait rien : la fenêtre se quitte par « Valider » ou sa case de fermeture.
}
