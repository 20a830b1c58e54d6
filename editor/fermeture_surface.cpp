// Fermeture d'une surface et son premier enregistrement de pièce : le bouton droit d'une
// commande « Surface » ferme le contour sur son premier point, retire les côtés de
// longueur nulle, écrit l'enregistrement de pièce et les données de pièce, puis ouvre le
// dialogue des pièces.

#include "editor/session_editeur.h"

#include "core/compte_cotes.h"
#include "core/drapeaux_traitement.h"
#include "core/enregistrement_piece.h"
#include "core/genres_objets.h"
#include "core/grille.h"
#include "core/liste_coordonnees.h"
#include "core/messages.h"
#include "core/plan_model.h"
#include "editor/canevas_editeur.h"
#include "editor/port_editeur.h"

namespace {

// Les entrées d'une liste de coordonnées, sans leur « $ ».
QStringList Entrées(const QString& liste)
{
    QStringList e = liste.split(FinEntréeCoordonnée);
    e.removeLast(); // ce qui suit le dernier « $ »
    return e;
}

QString Liste(const QStringList& entrées)
{
    QString l;
    for (const QString& e : entrées)
        l += e + FinEntréeCoordonnée;
    return l;
}

// Retire les côtés dont le point d'arrivée (texte exact) est celui du côté d'avant ; le
// premier côté reste toujours.
void RetireCôtésNuls(QStringList& x1, QStringList& y1, QStringList& x2, QStringList& y2)
{
    for (qsizetype i = 1; i < x2.size() && i < y2.size();) {
        if (x2[i] == x2[i - 1] && y2[i] == y2[i - 1]) {
            for (QStringList* l : {&x1, &y1, &x2, &y2})
                if (i < l->size())
                    l->removeAt(i);
            i = 1;
        } else {
            ++i;
        }
    }
}

} // namespace

bool SessionÉditeur::fermeSurface(double X, double Y)
{
    (void)X, (void)Y;
    ÉtatÉditeur& é = m_état;
    ZonesTravail& travail = m_plan.travail;
    const VuePlan& vue = m_plan.vue;
    const int k = objetEnConstruction();

    GardeDrapeau remplissage(m_plan.drapeaux.RemplissageEnCours, 1);
    GardeDrapeau occupation(m_plan.drapeaux.EtatTraitement, 1);

    // La touche C : la commande de la surface s'arrête.
    Picture2_KeyDown(Code(CodeTouche::C), Modificateurs::Aucun);

    const double px = travail.PointDépartX.nombre(), py = travail.PointDépartY.nombre();
    if (SurfaceDessin* s = suivi())
        s->ligne(px, py, é.PremierPointX, é.PremierPointY, CouleurOuDéfaut(m_plan.communs.CouleurCourante, Couleurs::Noir));
    if (m_plan.ObjetX1.at(k).texte().isEmpty())
        return false;

    // Le côté de fermeture, puis les côtés nuls retirés.
    QString lx1 = m_plan.ObjetX1.at(k).texte(), ly1 = m_plan.ObjetY1.at(k).texte();
    QString lx2 = m_plan.ObjetX2.at(k).texte(), ly2 = m_plan.ObjetY2.at(k).texte();
    AjouteCoordonnée(lx1, vue.planX(px));
    AjouteCoordonnée(ly1, vue.planY(py));
    AjouteCoordonnée(lx2, vue.planX(é.PremierPointX));
    AjouteCoordonnée(ly2, vue.planY(é.PremierPointY));
    é.boîte.visible = false;
    QStringList x1 = Entrées(lx1), y1 = Entrées(ly1), x2 = Entrées(lx2), y2 = Entrées(ly2);
    RetireCôtésNuls(x1, y1, x2, y2);
    const int côtés = int(x1.size());
    if (côtés < 3) {
        // Moins de trois côtés ne font pas une pièce : rien n'est ajouté.
        m_port.messages().information(MessagesTracé::SurfaceTropPetite(), IcôneMessage::Critique,
                                      MessagesTracé::Titre());
        m_plan.videPatron();
        return true;
    }
    // Des coins cliqués dans le désordre (un nœud papillon) ou en ligne ne font pas une pièce :
    // son aire, et la perte de son plancher et de son plafond, seraient fausses sans un mot.
    if (const std::optional<DéfautContour> défaut = DéfautDuContour(SommetsPièce(Liste(x1), Liste(y1)))) {
        m_port.messages().information(*défaut == DéfautContour::Croisé ? MessagesTracé::SurfaceCroisée()
                                                                       : MessagesTracé::SurfacePlate(),
                                      IcôneMessage::Critique, MessagesTracé::Titre());
        m_plan.videPatron();
        return true;
    }
    m_plan.ObjetX1[k] = Valeur(Liste(x1));
    m_plan.ObjetY1[k] = Valeur(Liste(y1));
    m_plan.ObjetX2[k] = Valeur(Liste(x2));
    m_plan.ObjetY2[k] = Valeur(Liste(y2));

    // L'enregistrement de pièce, des valeurs par défaut.
    ++m_plan.CompteurPièces;
    m_plan.ObjetSélectionné = qint16(k);
    Résultat<QString> pièce = NouvelEnregistrementPièce(côtés, m_plan.CompteurPièces, m_port.défautsParamétrage());
    if (!pièce) {
        m_port.messages().information(pièce.refus().message(), IcôneMessage::Critique, MessagesTracé::Titre());
        pièce = NouvelEnregistrementPièce(côtés, m_plan.CompteurPièces, DéfautsParamétrage{});
    }
    m_plan.ObjetPièce[k] = pièce.valeur();
    m_plan.copieCourant(k);
    effaceSuivi(); // l'élastique disparaît

    // Les données de pièce, des choix courants du dialogue des pièces.
    const ChoixDialoguePièce choix = m_port.choixDialoguePièce();
    const Résultat<QString> données =
        ÉcritDonnéesPièce(NouvellesDonnéesPièce(choix.perméabilité, choix.ventilation, choix.typePlancher));
    m_plan.ObjetPièceDonnées[k] =
        données ? données.valeur()
                : ÉcritDonnéesPièce(NouvellesDonnéesPièce(QString(), QString(), QString())).valeur();
    // La couleur des surfaces.
    m_plan.ObjetCouleur[k] = Valeur(2330219);
    m_plan.copieCourant(k);
    m_port.ProprietesSurface(k);
    m_plan.copieCourant(k);

    {
        GardeDrapeau libre(m_plan.drapeaux.EtatTraitement, 0);
        m_port.montreDialoguePièce(k);
    }

    // « Supprimer la surface » du dialogue a pu vider le patron : rien n'est ajouté, et la
    // grille des propriétés, qui montrait la pièce depuis la fermeture, ne la montre plus.
    if (m_plan.ObjetPièce.at(k).isEmpty())
        m_propriétés.videTextes();
    else if (!m_plan.RedimensionneVariables().réussi())
        m_port.messages().information(MessagesTracé::PlanComplet(), IcôneMessage::Critique, MessagesTracé::Titre());
    m_port.écritAide(QStringLiteral("Cliquer sur un objet ou dans une surface pour afficher ses caractéristiques et "
                                    "les modifier éventuellement par la commande \"propriétés\"."));
    m_plan.drapeaux.RemplissageEnCours = 0;
    m_port.GestionCommandesAllume();
    return true;
}
