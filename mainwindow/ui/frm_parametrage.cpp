#include "mainwindow/ui/frm_parametrage.h"

#include "core/ui/boite_nombre.h"
#include "core/ui/saisie_fichier.h"
#include "core/ui/editeur_en_place.h"
#include "core/ui/evenements_qt.h"
#include "core/ui/genre_fenetre.h"
#include "core/ui/touches_dialogue.h"
#include "mainwindow/etude.h"
#include "core/grille.h"
#include "core/parametrage.h"
#include "core/messages.h"
#include "core/ui/vue_grille.h"
#include "mainwindow/champs_reglages.h"
#include "mainwindow/disposition.h"
#include "mainwindow/fenetre_principale.h"
#include "mainwindow/reglages.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

namespace {

int px(int twips)
{
    return TwipsEnPixels(twips);
}

QRect enPixels(int x, int y, int l, int h)
{
    return QRect(px(x), px(y), px(l), px(h));
}

// Éditeur en place : Entrée le referme en gardant la saisie (`quandEntrée`), Échap en
// l'abandonnant (`quandÉchap`).
class ÉditeurCellule : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    std::function<void()> quandEntrée;
    std::function<void()> quandÉchap;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        const CodeTouche touche = CodeToucheDeQt(*e);
        if (touche == CodeTouche::Entrée || touche == CodeTouche::Échap) {
            if (const auto& quand = touche == CodeTouche::Entrée ? quandEntrée : quandÉchap)
                quand();
            return;
        }
        QLineEdit::keyPressEvent(e);
    }
};

// Le titre des messages de la fenêtre.
const QString TitreMessages = QStringLiteral("Vestrane.");
// La question d'Échap et de la case de fermeture quand quelque chose a changé.
const QString QuestionChangements = QStringLiteral("Des changements ont été faits dans cette fenêtre. Les garder ?");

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
        // Chaque texte qui se lit comme une distance acceptée est gardé pendant la frappe.
        auto* nombre = new BoîteNombre(*t, ChampsRéglages::Distance(i), m_logique.messages(), TitreMessages);
        nombre->gardée = [this, i] { return m_p.distances[std::size_t(i)]; };
        nombre->frappe = [this, i](const QString& texte) { m_p.distances[std::size_t(i)] = texte; };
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
    éditeurLocaux->quandEntrée = [this] { entrée(m_celluleLocaux); };
    éditeurLocaux->quandÉchap = [this] { abandonne(m_celluleLocaux); };
    m_éditeurLocaux = éditeurLocaux;
    RefuseCaractèresHorsFichier(*éditeurLocaux, m_logique.messages(),
                                {QStringLiteral("un nom de la liste des locaux"), QStringLiteral("« LocauxListe.txt »"),
                                 TitreMessages});
    auto* éditeurDéfauts = new ÉditeurCellule(m_frame5);
    éditeurDéfauts->setObjectName(QStringLiteral("Text3"));
    éditeurDéfauts->setFrame(false);
    éditeurDéfauts->hide();
    éditeurDéfauts->quandEntrée = [this] { entrée(m_celluleDéfauts); };
    éditeurDéfauts->quandÉchap = [this] { abandonne(m_celluleDéfauts); };
    m_éditeurDéfauts = éditeurDéfauts;
    m_celluleLocaux.vue = m_locaux;
    m_celluleLocaux.éditeur = m_éditeurLocaux;
    m_celluleDéfauts.vue = m_défauts;
    m_celluleDéfauts.éditeur = m_éditeurDéfauts;

    // Chaque frappe dans l'éditeur va aussitôt dans la cellule éditée : un nom tel quel, un
    // nombre quand il se lit, écrit avec le point.
    for (CelluleÉditée* cellule : {&m_celluleLocaux, &m_celluleDéfauts}) {
        connect(cellule->éditeur, &QLineEdit::textEdited, this, [this, cellule](const QString& t) {
            if (m_chargement || !cellule->ouverte())
                return;
            FrappeCelluleParamétrage(m_p, *cellule->vue->grille(), cellule->ligne, cellule->colonne, t);
            cellule->vue->rafraîchit();
        });
        cellule->éditeur->installEventFilter(this);
    }
    connect(m_locaux, &VueGrille::clic, this, [this](int, int) { ouvreÉditeur(m_celluleLocaux); });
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
    // Entrée fait « Valider » (dans une distance, une fois sa saisie terminée ; l'éditeur
    // d'une cellule la garde pour lui) ; sur un bouton, elle l'appuie.
    EntréeFaitValider(*this, *m_valider);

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
        BoîteNombre::De(m_distances[std::size_t(i)])->montre(m_p.distances[std::size_t(i)]);
    if (m_p.matièreTube >= 0 && m_p.matièreTube < 4)
        m_matières[std::size_t(m_p.matièreTube)]->setChecked(true);
    fermeÉditeur(m_celluleLocaux);
    fermeÉditeur(m_celluleDéfauts);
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

void Frm_Parametrage::showEvent(QShowEvent* e)
{
    // Ce que la fenêtre tient à son ouverture : Échap et la case de fermeture le rendent.
    m_àLOuverture = m_p;
    QDialog::showEvent(e);
}

void Frm_Parametrage::ouvreÉditeur(CelluleÉditée& cellule)
{
    // La saisie de la cellule quittée se termine avant que l'éditeur ne passe à la suivante ;
    // refusée, l'éditeur reste sur elle.
    if (!termineCellule(cellule)) {
        revientÀLaCellule(cellule);
        return;
    }
    const Grille& g = *cellule.vue->grille();
    QLineEdit* éditeur = cellule.éditeur;
    if (!cellule.vue->placeSurCellule(éditeur, g.ligneCourante(), g.colonneCourante()))
        return;
    éditeur->setGeometry(éditeur->geometry().adjusted(-1, -1, 0, 0));
    cellule.ligne = g.ligneCourante();
    cellule.colonne = g.colonneCourante();
    cellule.avant = g.texteCourant();
    // Comme dans un tableur, une touche tapée sur la cellule choisie remplace son texte (« 500 »
    // tapé sur 20 se lit 500, non 20500) ; un clic dans l'éditeur y pose le curseur.
    m_chargement = true;
    ÉditeurEnPlace::MontreValeur(*éditeur, cellule.avant);
    m_chargement = false;
    éditeur->show();
    éditeur->raise();
    éditeur->setFocus();
}

void Frm_Parametrage::revientÀLaCellule(CelluleÉditée& cellule)
{
    // Après un refus, l'éditeur et le curseur restent sur la cellule refusée, comme après
    // Entrée, quel que soit le contrôle ou la cellule que Tab ou le clic avait atteint.
    if (!cellule.ouverte() || !isVisible())
        return;
    Grille& g = *cellule.vue->grille();
    if (cellule.ligne < g.lignes() && cellule.colonne < g.colonnes())
        g.fixeCellule(cellule.ligne, cellule.colonne);
    cellule.vue->rafraîchit();
    cellule.éditeur->show();
    cellule.éditeur->raise();
    cellule.éditeur->setFocus(Qt::OtherFocusReason);
}

bool Frm_Parametrage::termineCellule(CelluleÉditée& cellule)
{
    if (!cellule.ouverte() || m_finCellule)
        return true;
    m_finCellule = true;
    Grille& g = *cellule.vue->grille();
    const bool acceptée = TermineCelluleParamétrage(m_p, g, cellule.ligne, cellule.colonne, cellule.avant,
                                                    cellule.éditeur->text(), m_logique.messages());
    m_finCellule = false;
    // L'éditeur montre ce que la cellule garde : le nombre écrit avec le point, ou la
    // valeur d'avant un refus.
    const QString gardé = cellule.ligne < g.lignes() ? g.texte(cellule.ligne, cellule.colonne) : QString();
    cellule.avant = gardé;
    m_chargement = true;
    if (!acceptée) {
        // La valeur reprise est choisie, comme à l'ouverture : ce qui est tapé ensuite la
        // remplace au lieu de s'y ajouter.
        ÉditeurEnPlace::MontreValeur(*cellule.éditeur, gardé);
    } else if (cellule.éditeur->text() != gardé) {
        cellule.éditeur->setText(gardé);
    }
    m_chargement = false;
    cellule.vue->rafraîchit();
    return acceptée;
}

void Frm_Parametrage::fermeÉditeur(CelluleÉditée& cellule)
{
    // Fermée d'abord : le focus que l'éditeur perd en se cachant ne termine rien.
    cellule.ligne = cellule.colonne = -1;
    cellule.avant.clear();
    cellule.éditeur->hide();
}

void Frm_Parametrage::clicDéfauts()
{
    const Grille& g = m_p.FeuilleValeursParDéfaut;
    const int ligne = g.ligneCourante();
    if (ligne == ValeursDéfaut::LigneÉtanchéité) {
        if (!termineCellule(m_celluleDéfauts)) {
            revientÀLaCellule(m_celluleDéfauts);
            return;
        }
        fermeÉditeur(m_celluleDéfauts);
        ChangeÉtanchéité(m_p);
        m_défauts->rafraîchit();
        return;
    }
    if (ligne > ValeursDéfaut::Nombre)
        return;
    ouvreÉditeur(m_celluleDéfauts);
}

void Frm_Parametrage::entrée(CelluleÉditée& cellule)
{
    // Un nombre refusé laisse l'éditeur ouvert sur la valeur gardée.
    if (!termineCellule(cellule))
        return;
    const int ligne = cellule.ouverte() ? cellule.ligne : cellule.vue->grille()->ligneCourante();
    fermeÉditeur(cellule);
    EntréeLocaux(*cellule.vue->grille(), ligne);
    cellule.vue->rafraîchit();
}

void Frm_Parametrage::abandonne(CelluleÉditée& cellule)
{
    // La cellule reprend ce qu'elle tenait à l'ouverture de l'éditeur : la frappe, qui y
    // allait à mesure, est défaite.
    if (!cellule.ouverte())
        return;
    Grille& g = *cellule.vue->grille();
    if (cellule.ligne < g.lignes() && cellule.colonne < g.colonnes())
        g.fixeTexte(cellule.ligne, cellule.colonne, cellule.avant);
    fermeÉditeur(cellule);
    cellule.vue->rafraîchit();
    cellule.vue->setFocus();
}

bool Frm_Parametrage::valide()
{
    // Un nombre tapé sans Entrée compte ; un nombre refusé garde la fenêtre ouverte.
    if (!BoîteNombre::TermineToutes(*this))
        return false;
    for (CelluleÉditée* cellule : {&m_celluleLocaux, &m_celluleDéfauts})
        if (!termineCellule(*cellule)) {
            cellule->éditeur->setFocus();
            return false;
        }
    // L'éditeur des valeurs par défaut se ferme comme par Entrée.
    if (m_éditeurDéfauts->isVisible())
        entrée(m_celluleDéfauts);
    fermeÉditeur(m_celluleDéfauts);
    fermeÉditeur(m_celluleLocaux);
    // Ce que la personne a changé depuis l'ouverture de la fenêtre va au paramétrage général ;
    // cachée, la fenêtre n'a rien montré ni laissé changer.
    const Paramétrage àLOuverture = isVisible() ? m_àLOuverture : m_p;
    m_logique.ValideParamétrage(àLOuverture);
    m_locaux->rafraîchit();
    m_défauts->rafraîchit();
    if (isVisible())
        QDialog::accept();
    return true;
}

bool Frm_Parametrage::aChangé() const
{
    const Paramétrage& o = m_àLOuverture;
    if (m_p.matièreTube != o.matièreTube || m_p.distances != o.distances)
        return true;
    // Un texte tapé qui ne se lit pas encore comme une distance n'est pas allé au paramétrage.
    for (std::size_t i = 0; i < m_distances.size(); ++i)
        if (m_distances[i]->text() != o.distances[i])
            return true;
    for (const CelluleÉditée* cellule : {&m_celluleLocaux, &m_celluleDéfauts})
        if (cellule->ouverte() && cellule->éditeur->text() != cellule->avant)
            return true;
    return !MêmesTextes(m_p.FeuilleLocaux, o.FeuilleLocaux)
        || !MêmesTextes(m_p.FeuilleValeursParDéfaut, o.FeuilleValeursParDéfaut);
}

bool Frm_Parametrage::ferme()
{
    // Cachée, la fenêtre valide comme avant : rien n'y a été montré.
    if (!isVisible() || !aChangé())
        return valide();
    switch (m_logique.messages().affiche(QuestionChangements, BoutonsMessage::OuiNonAnnuler, IcôneMessage::Question,
                                         TitreMessages)) {
    case RéponseMessage::Oui: return valide();
    case RéponseMessage::Non:
        abandonneTout();
        QDialog::done(QDialog::Rejected);
        return true;
    default: return false;
    }
}

void Frm_Parametrage::abandonneTout()
{
    // Les saisies en cours d'abord : le focus qui quitte leur boîte ou leur éditeur quand la
    // fenêtre se cache ne valide plus rien.
    for (QLineEdit* boîte : m_distances)
        if (BoîteNombre* nombre = BoîteNombre::De(boîte); nombre && nombre->enSaisie())
            nombre->abandonne();
    fermeÉditeur(m_celluleLocaux);
    fermeÉditeur(m_celluleDéfauts);
    m_p = m_àLOuverture;
    charge();
}

void Frm_Parametrage::closeEvent(QCloseEvent* e)
{
    // La fenêtre n'est que cachée ; un nombre refusé ou « Annuler » la gardent ouverte.
    if (!ferme()) {
        e->ignore();
        return;
    }
    e->accept();
}

void Frm_Parametrage::reject()
{
    // Échap : comme la case de fermeture.
    ferme();
}

bool Frm_Parametrage::eventFilter(QObject* objet, QEvent* e)
{
    // L'éditeur d'une cellule que le focus quitte (Tab, un clic ailleurs) termine sa
    // saisie ; une autre fenêtre qui s'active (un message) ne termine rien.
    if (ÉditeurEnPlace::FocusPourUnAutreContrôle(*e)) {
        const Qt::FocusReason raison = static_cast<QFocusEvent*>(e)->reason();
        for (CelluleÉditée* cellule : {&m_celluleLocaux, &m_celluleDéfauts}) {
            if (objet != cellule->éditeur)
                continue;
            // Quittée par un clic, la saisie se termine une fois le clic fini : un message
            // montré pendant l'appui laisserait le bouton cliqué enfoncé, son relâchement
            // perdu (le clic sur « Valider » ou sur une cellule termine d'abord lui-même).
            // Refusée, la saisie garde l'éditeur et le curseur sur sa cellule, une fois le
            // focus parti là où Tab ou le clic le menait.
            if (raison == Qt::MouseFocusReason) {
                QTimer::singleShot(0, this, [this, cellule] {
                    if (!termineCellule(*cellule))
                        revientÀLaCellule(*cellule);
                });
            } else if (!termineCellule(*cellule)) {
                QTimer::singleShot(0, this, [this, cellule] { revientÀLaCellule(*cellule); });
            }
        }
    }
    return QDialog::eventFilter(objet, e);
}
