#include "floorheating/ui/frm_calculs_boucles.h"

#include "core/ui/couleur_qt.h"
#include "core/ui/genre_fenetre.h"
#include "core/ui/texte_coupe.h"
#include "core/ui/vue_grille.h"
#include "floorheating/feuille_boucle.h"
#include "floorheating/recapitulation.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int TwipsParPixel = 15;

// La place, en pixels, du texte de la cellule fusionnée de la ligne `ligne` que la vue montre
// sans défiler : ses colonnes, dans la zone des cellules.
int PlaceDuTexte(const VueGrille& vue, const Grille& g, int ligne)
{
    const Grille::Étendue e = g.étendue(ligne, 0);
    int largeur = 0;
    for (int c = e.colonne1; c <= e.colonne2; ++c)
        largeur += vue.largeurColonnePixels(c);
    largeur = std::min(largeur, vue.zoneCellules().width());
    return std::max(1, RectangleTexteCellule(QRect(0, 0, largeur, 1)).width());
}

// Les remarques à la ligne dans `largeur` pixels, chacune commençant sa ligne : les mots
// tels que Qt les écrit (core/ui/texte_coupe.h), un mot plus long que la place coupé là où
// elle finit.
QStringList LignesÀLaLigne(const QStringList& remarques, const QFontMetrics& mesure, int largeur)
{
    QStringList lignes;
    for (const QString& remarque : remarques) {
        QString courante;
        for (QString mot : remarque.split(u' ', Qt::SkipEmptyParts)) {
            const QString essai = courante.isEmpty() ? mot : courante + u' ' + mot;
            if (TexteTient(essai, mesure, largeur)) {
                courante = essai;
                continue;
            }
            if (!courante.isEmpty())
                lignes << courante;
            while (mot.size() > 1 && !TexteTient(mot, mesure, largeur)) {
                qsizetype n = mot.size() - 1;
                while (n > 1 && !TexteTient(mot.left(n), mesure, largeur))
                    --n;
                lignes << mot.left(n);
                mot = mot.mid(n);
            }
            courante = mot;
        }
        lignes << courante;
    }
    return lignes;
}

// La hauteur, en pixels, d'une ligne de la feuille qui montre `texte` entier, ses lignes
// telles que Qt les écrit (leur interligne n'est pas toujours un nombre entier de pixels),
// les marges de sa cellule comprises (`RectangleTexteCellule`).
int HauteurRemarques(const QString& texte, const QFontMetrics& mesure)
{
    return mesure.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft, texte).height() + 8;
}
} // namespace

Frm_Message::Frm_Message(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Vestrane : Message"));
    setFixedSize(4635 / TwipsParPixel, 1830 / TwipsParPixel);
    // Sans case de fermeture : le calcul la ferme lui-même.
    DonneGenre(*this, {.cadre = CadreFenêtre::DialogueFixe, .ouverture = OuvertureFenêtre::CentréeChaqueFois, .caseFermeture = false});
    setModal(false);
    QFont police(QStringLiteral("MS Sans Serif"));
    police.setPointSizeF(9.75);
    police.setBold(true);
    const auto étiquette = [&](const QString& texte, int haut) {
        auto* l = new QLabel(texte, this);
        l->setFont(police);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(60 / TwipsParPixel, haut / TwipsParPixel, 4515 / TwipsParPixel, 315 / TwipsParPixel);
        return l;
    };
    étiquette(QStringLiteral("C a l c u l   e n   c o u r s"), 420);
    étiquette(QStringLiteral("P a t i e n t e r"), 960);
    m_barre = new QProgressBar(this);
    m_barre->setRange(0, 100);
    m_barre->setValue(0);
    m_barre->setGeometry(60 / TwipsParPixel, 1500 / TwipsParPixel, 4575 / TwipsParPixel - 8, 255 / TwipsParPixel);
}

void Frm_Message::progression(int valeur)
{
    m_barre->setValue(valeur);
    repaint();
}

Frm_CalculsBoucles::Frm_CalculsBoucles(RésultatsCalculBoucles résultats, QWidget* parent)
    : QDialog(parent)
    , m_résultats(std::move(résultats))
{
    setWindowTitle(QStringLiteral(" Calcul des boucles"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(10215 / TwipsParPixel, 12270 / TwipsParPixel);
    DonneGenre(*this, {CadreFenêtre::OutilFixe, OuvertureFenêtre::CentréePremièreFois});
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(4, 4, 4, 4);
    m_onglets = new QTabWidget(this);
    disposition->addWidget(m_onglets, 1);
    m_aide = new QPlainTextEdit(this);
    m_aide->setReadOnly(true);
    m_aide->setFixedHeight(615 / TwipsParPixel);
    disposition->addWidget(m_aide);

    const auto ajoute = [&](Grille& g, const QString& légende) {
        auto* v = new VueGrille(&g, m_onglets);
        v->fixeDéfilementMolette(true);
        m_vues << v;
        m_onglets->addTab(v, légende);
    };
    const auto remarques = [&](int vue, int ligne) {
        const QString t = grilleDeLaVue(vue).texte(ligne, 0).trimmed();
        if (!t.isEmpty())
            m_remarques << Remarques{vue, ligne, t.split(u'\n')};
    };
    for (int D = 0; D < m_résultats.feuilles.size(); ++D) {
        ajoute(m_résultats.feuilles[D], m_résultats.légendes.value(D));
        // La désignation de la pièce de la boucle, les noms des pièces de ses tronçons (deux
        // pièces du même nom y portent leur rang) et la perte de charge « non calculée » se
        // lisent entiers.
        m_vues.last()->fixeColonneAjustéeAuTexte(FeuilleBoucle::ColonneValeur);
        m_vues.last()->fixeColonneAjustéeAuTexte(FeuilleBoucle::ColPièce);
        m_vues.last()->fixeColonneAjustéeAuTexte(FeuilleBoucle::ColonneValeurDroite);
        remarques(D, FeuilleBoucle::LigneRemarques);
        // La largeur de la vue n'est connue qu'une fois la fenêtre disposée.
        m_vues.last()->installEventFilter(this);
    }
    ajoute(m_résultats.récapitulation, TextesBoucles::Récapitulation);
    // Les noms des locaux de la récapitulation, les diamètres des boucles (« Automatique »)
    // et les pertes de charge « non calculée » se lisent entiers.
    for (int c : {1, 2, 8, 9})
        m_vues.last()->fixeColonneAjustéeAuTexte(c);
    const int récapitulation = int(m_vues.size()) - 1;
    for (int l : LignesRemarquesRécapitulation(m_résultats.récapitulation))
        remarques(récapitulation, l);
    m_vues.last()->installEventFilter(this);
    m_onglets->setCurrentIndex(m_onglets->count() - 1);
    // Les légendes des onglets entières : la fenêtre s'élargit à la barre des onglets,
    // dans la zone utile de l'écran.
    const int autour = disposition->contentsMargins().left() + disposition->contentsMargins().right()
        + 2 * m_onglets->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_onglets) + 4;
    const int voulue = m_onglets->tabBar()->sizeHint().width() + autour;
    const QMargins cadre = MargesCadre(*this);
    const int possible = ZoneUtile(*this).width() - cadre.left() - cadre.right();
    if (voulue > width())
        resize(std::min(voulue, std::max(possible, width())), height());
    m_aide->setPlainText(m_résultats.aide);
    QPalette p = m_aide->palette();
    p.setColor(QPalette::Base, CouleurQt(m_résultats.récapitulation.couleurFond));
    m_aide->setPalette(p);
}

bool Frm_CalculsBoucles::eventFilter(QObject* objet, QEvent* événement)
{
    if (événement->type() == QEvent::Resize) {
        const auto vue = m_vues.indexOf(static_cast<VueGrille*>(objet));
        if (vue >= 0)
            metRemarquesÀLaLigne(int(vue));
    }
    return QDialog::eventFilter(objet, événement);
}

Grille& Frm_CalculsBoucles::grilleDeLaVue(int vue)
{
    return vue < m_résultats.feuilles.size() ? m_résultats.feuilles[vue] : m_résultats.récapitulation;
}

void Frm_CalculsBoucles::metRemarquesÀLaLigne(int numéroVue)
{
    VueGrille* vue = m_vues[numéroVue];
    Grille& feuille = grilleDeLaVue(numéroVue);
    // Des remarques mises à la ligne rendent la feuille plus haute : sa barre de défilement
    // verticale peut alors paraître et prendre sa largeur aux cellules, sans que la vue change
    // de taille. Elles se remettent à la ligne dans la place qui reste, jusqu'à ce qu'elle ne
    // change plus : aucune ligne ne s'écrit coupée d'un « … ».
    for (int passe = 0; passe < 3; ++passe) {
        bool changée = false;
        for (const Remarques& r : m_remarques) {
            if (r.vue != numéroVue)
                continue;
            const QFontMetrics mesure(PoliceCellule(feuille.format(r.ligne, 0)));
            const QStringList lignes = LignesÀLaLigne(r.textes, mesure, PlaceDuTexte(*vue, feuille, r.ligne));
            const QString texte = lignes.join(u'\n');
            const int hauteur =
                std::max(FeuilleBoucle::HauteurLigne, HauteurRemarques(texte, mesure) * int(TwipsParPixel));
            if (texte == feuille.texte(r.ligne, 0) && hauteur == feuille.hauteurLigne(r.ligne))
                continue;
            changée = true;
            for (int c = 0; c < feuille.colonnes(); ++c)
                feuille.fixeTexte(r.ligne, c, texte);
            feuille.fixeHauteurLigne(r.ligne, hauteur);
        }
        if (!changée)
            break;
        vue->rafraîchit();
    }
}

VueGrille* Frm_CalculsBoucles::vue(int onglet) const
{
    return m_vues.value(onglet);
}

void LanceCalculBoucles(const EntréesCalculBoucles& entrées, Messages& messages, QWidget* parent,
                        const std::function<void()>& àLaFermeture)
{
    Frm_Message progression(parent);
    progression.show();
    progression.repaint();
    RésultatsCalculBoucles r =
        CalculPlancher(entrées, messages, [&](int valeur) { progression.progression(valeur); });
    // Le calcul fini, sa progression se ferme à 100 % avant que les résultats se montrent :
    // laissée derrière eux, arrêtée au début de la dernière boucle, elle disait le calcul
    // encore en cours.
    progression.progression(100);
    progression.hide();
    if (r.arrêté)
        return;
    Frm_CalculsBoucles fenêtre(std::move(r), parent);
    fenêtre.exec();
    if (àLaFermeture)
        àLaFermeture();
}
