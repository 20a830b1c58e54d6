// Le clavier du canevas : U (annuler le dernier point, reprendre un tube), Suppr (effacer
// l'objet choisi, après une question), Échap, les flèches (segment suivant d'une
// polyligne choisie), C (fermer la figure), F3 (aimant) et F8 (angle droit) ; Tab (le genre
// d'un mur choisi, sinon l'objet suivant sous le point du clic) et Échap au moment où le
// canevas perd le focus.

#include "editor/session_editeur.h"

#include "core/enregistrements.h"
#include "core/genres_objets.h"
#include "core/geometrie.h"
#include "core/grille.h"
#include "core/liste_coordonnees.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "core/plan_model.h"
#include "editor/canevas_editeur.h"
#include "editor/port_editeur.h"
#include "editor/segments_plan.h"
#include "editor/touche_ctrl.h"

#include <cmath>

namespace {

const QString TexteTube = QStringLiteral("Trace un tube. Clique sur le point suivant du tracé ou touche \"u\" du "
                                         "clavier pour annuler le dernier point saisi.");

// Les valeurs que prend un mur quand Tab le change de genre.
struct GenreParoi {
    double couleur;
    QString type;
    int épaisseur;
    QString famille;
};
const GenreParoi Cloison{14772545, TypesObjets::Cloison, 2, QStringLiteral("Cloison")};
const GenreParoi MurExtérieur{9498256, TypesObjets::MurExtérieur, 4, QStringLiteral("Mur")};

} // namespace

void SessionÉditeur::Picture2_KeyDown(int code, int)
{
    const Geste geste(*this);
    ÉtatÉditeur& é = m_état;
    CommandeEnCours& c = é.commande;
    const ModèlePlan& plan = m_plan;
    c.ToucheEnfoncée = ToucheGardée(code, c.EtapeSaisie,
                                    famillePatron() == TypesObjets::Surface
                                        && plan.ObjetX1.at(objetEnConstruction()).texte().isEmpty());

    if (code == Code(CodeTouche::U)) {
        if (c.PrimitiveCourante == Primitives::PolyLigne) {
            PolyLineEffaceDernierPoint();
            return;
        }
        const int pointé = é.IndiceObjetPointé;
        if (plan.estObjet(pointé) && plan.ObjetType.at(pointé).texte() == TypesObjets::Tube) {
            prendTubeÀNouveau();
            return;
        }
    }
    // Suppr n'agit que sur un objet choisi par un clic, jamais sur ce que le survol a
    // laissé dans `ObjetSélectionné`.
    if (code == Code(CodeTouche::Suppr) && !é.sélection.estVide() && plan.estObjet(é.sélection.objet)) {
        supprimeSélection();
        return;
    }
    if (code == Code(CodeTouche::Échap) && (c.EtapeSaisie > 0 || c.EtapeDéplacement > 0)) {
        m_port.ArrêteCommande();
        m_plan.ObjetSélectionné = 0;
        Redessine();
        m_port.GestionCommandesAllume();
        return;
    }
    if (plan.ObjetSélectionné == -1)
        return;
    if ((code == Code(CodeTouche::Gauche) || code == Code(CodeTouche::Droite)) && plan.estObjet(plan.ObjetSélectionné)
        && plan.ObjetPrimitive.at(plan.ObjetSélectionné).texte() == Primitives::PolyLigne && !é.sélection.estVide()) {
        déplaceSegmentSurligné(code == Code(CodeTouche::Droite));
        return;
    }
    if (code == Code(CodeTouche::C)) {
        é.boîte.texte = QStringLiteral("c");
        double x = é.PremierPointX, y = é.PremierPointY;
        if (c.PrimitiveCourante == Primitives::Ligne) {
            prog_line(BoutonSouris::Droit, x, y);
            é.boîte.visible = false;
        } else if (c.PrimitiveCourante == Primitives::PolyLigne) {
            prog_PolyLine(BoutonSouris::Droit, x, y);
        }
    } else if (code == Code(CodeTouche::F3)) {
        // Un seul état de l'aimant : ce que l'étiquette et la bande d'aide disent est ce
        // que fait le clic, que F3 soit frappée sur le canevas ou dans la fenêtre mobile.
        é.basculeAimant();
    } else if (code == Code(CodeTouche::F8)) {
        basculeOrtho();
    }
}

void SessionÉditeur::Picture2_KeyPress(int caractère)
{
    const Geste geste(*this);
    if (caractère == CaractèreÉchap)
        remiseÀZéroÉchap();
}

void SessionÉditeur::remiseÀZéroÉchap()
{
    ÉtatÉditeur& é = m_état;
    CommandeEnCours& c = é.commande;
    m_port.montreBoutonPropriétés(false);
    m_port.montreBarrePartiesParoi(false);
    é.boîte.visible = false;
    rendTubeRepris();
    oublieÉtapes();
    // Une seule touche Échap laisse le canevas au repos : plus de mode de vue, de texte à
    // placer, de collecteur à poser ni d'enveloppe en attente.
    c.ModeCurseur = CurseurVue::Aucun;
    é.EtatDéplacementVue = 0;
    c.PoseCollecteur = 0;
    c.SuiviSouris = 0;
    m_plan.communs.ModeTexteMultiple = 0;
    m_plan.travail.TraceEnveloppe = 0;
    videEnveloppe();
    é.AngleTapé = 0;
    é.LongueurTapée = 0;
    // L'emplacement en construction vide.
    m_plan.videPatron();
    m_plan.ObjetEpaisseur[m_plan.IndiceObjetEnCours()] = Valeur(QString());
    m_propriétés.videTextes();
    c.SélectionArmée = 0;
    c.ToucheEnfoncée = 0;
    Redessine();
    m_port.écritAide(AideRepos());
    m_port.GestionCommandesAllume();
}

void SessionÉditeur::Picture2_Validate(CodeTouche tenue)
{
    const Geste geste(*this);
    ÉtatÉditeur& é = m_état;
    CommandeEnCours& c = é.commande;
    if (tenue == CodeTouche::Échap) {
        é.boîte.visible = false;
        rendTubeRepris();
        c.PrimitiveCourante.clear();
        c.EtapeSaisie = 0;
        c.EtapeDéplacement = 0;
        é.EtatDéplacementVue = 0;
        c.EtapeCoupeEtend = 0;
        c.ModeCopie = 0;
        é.SurfaceSélectionnée = -1;
        m_plan.ObjetSélectionné = 0;
        m_port.écritAide(QString());
        return;
    }
    if (tenue != CodeTouche::Tabulation)
        return;
    const ModèlePlan& plan = m_plan;
    const int k = é.sélection.estVide() ? -1 : é.sélection.objet;
    const bool choisi = plan.estObjet(k);
    if (!choisi && !é.PointDuClic)
        return;
    // Tab garde le focus sur le canevas.
    é.focus = FocusÉditeur::Canevas;
    const QString type = choisi ? plan.ObjetType.at(k).texte() : QString();
    if (choisi && plan.ObjetPrimitive.at(k).texte() == Primitives::Ligne
        && (type == TypesObjets::MurExtérieur || type == TypesObjets::Cloison)) {
        // Un mur choisi change de genre : son dialogue s'ouvre sur le type de son nouveau
        // genre.
        basculeGenreParoi(k, false);
        m_plan.ObjetSélectionné = qint16(k);
        m_plan.travail.MurChangéDeGenre = qint16(k);
        m_port.montreDialogueParoi(k);
        m_plan.travail.MurChangéDeGenre = 0;
        // Le mur reste choisi : la grille le montre tel que son dialogue l'a laissé.
        paroiAprèsDialogue(k);
        return;
    }
    // Sinon, après un clic, l'objet suivant sous le point du clic : après l'objet choisi
    // quand il en est un, depuis le début du plan quand le clic n'a rien choisi (il n'a
    // fait que nommer ce qu'il touchait).
    if (!é.PointDuClic || !c.PrimitiveCourante.isEmpty())
        return;
    // Le choix passe à un autre objet : celui que le clic tenait (un texte qui suivrait la
    // souris au clic suivant) ne l'est plus.
    if (c.EtapeDéplacement == 0 && c.EtapeCoupeEtend == 0 && c.EtapeRotation == 0) {
        c.SélectionArmée = 0;
        c.IndicePremierClic = 0;
    }
    const VuePlan& vue = plan.vue;
    ChercheObjetSuivant(choisi ? k + 1 : 1, vue.canevasX(é.PointDuClic->x()), vue.canevasY(é.PointDuClic->y()));
}

void SessionÉditeur::basculeGenreParoi(int k, bool patron)
{
    const QString type = static_cast<const ModèlePlan&>(m_plan).ObjetType.at(k).texte();
    const GenreParoi* genre = type == TypesObjets::MurExtérieur ? &Cloison
                              : type == TypesObjets::Cloison    ? &MurExtérieur
                                                                : nullptr;
    if (!genre)
        return;
    m_plan.ObjetCouleur[k] = Valeur(genre->couleur);
    m_plan.ObjetType[k] = Valeur(genre->type);
    m_plan.ObjetEpaisseur[k] = Valeur(genre->épaisseur);
    m_plan.ObjetFamille[k] = genre->famille;
    if (patron)
        m_plan.communs.CouleurCourante = genre->couleur;
}

void SessionÉditeur::supprimeSélection()
{
    const int k = m_état.sélection.objet;
    const ModèlePlan& plan = m_plan;
    const QString type = plan.ObjetType.at(k).texte();
    if (m_port.messages().affiche(MessagesTracé::QuestionSuppression(type), BoutonsMessage::OuiNonDéfautNon,
                                  IcôneMessage::Question, MessagesTracé::Titre())
        != RéponseMessage::Oui)
        return;
    m_port.montreBoutonPropriétés(false);
    m_port.montreBarrePartiesParoi(false);
    if (type == TypesObjets::Tube) {
        m_plan.NombreBoucles = std::max(0.0, m_plan.NombreBoucles - 1);
        m_port.activeBouton(BoutonBarre::CalculPlancher, m_plan.NombreBoucles != 0);
    }
    SupprimeObjet(k);
}

void SessionÉditeur::prendTubeÀNouveau()
{
    ÉtatÉditeur& é = m_état;
    CommandeEnCours& c = é.commande;
    const int k = é.IndiceObjetPointé;
    const ModèlePlan& plan = m_plan;
    é.IndiceEnCoursSauvegardé = m_plan.IndiceObjetEnCours();
    é.TubeRepris = qint16(k);
    é.TubeReprisX1 = plan.ObjetX1.at(k).texte();
    é.TubeReprisY1 = plan.ObjetY1.at(k).texte();
    é.TubeReprisX2 = plan.ObjetX2.at(k).texte();
    é.TubeReprisY2 = plan.ObjetY2.at(k).texte();
    c.SuiviSouris = 1;
    c.PrimitiveCourante = Primitives::PolyLigne;
    m_plan.ObjetFamille[k] = TypesObjets::Tube;
    m_plan.ObjetEpaisseur[k] = Valeur(3);
    m_plan.communs.CouleurCourante = 255;
    é.sélection.vide();
    m_port.écritAide(TexteTube);
    m_port.GestionCommandesEteint(BoutonBarre::Tube);
    PolyLineEffaceDernierPoint();
    if (é.TubeRepris == 0) {
        // Le tube n'avait qu'un segment : il le garde, la reprise s'arrête.
        c.SuiviSouris = 0;
        m_port.écritAide(AideRepos());
        m_port.GestionCommandesAllume();
        return;
    }
    const VuePlan& vue = m_plan.vue;
    é.PremierPointX = vue.canevasX(EntréeCoordonnée(plan.ObjetX1.at(k).texte(), 1));
    é.PremierPointY = vue.canevasY(EntréeCoordonnée(plan.ObjetY1.at(k).texte(), 1));
    é.PremierPointPlanX = vue.planX(é.PremierPointX);
    é.PremierPointPlanY = vue.planY(é.PremierPointY);
    c.EtapeSaisie = 1;
}

void SessionÉditeur::déplaceSegmentSurligné(bool versLaDroite)
{
    ÉtatÉditeur& é = m_état;
    const int k = é.SurfaceSélectionnée;
    if (k == -1 || !m_plan.estObjet(k))
        return;
    const ModèlePlan& plan = m_plan;
    const QList<QLineF> segments = SegmentsPolyligne(plan, k);
    const SélectionPlan gardée = é.sélection;
    // Le segment surligné doit être l'un de ceux de la polyligne, à la même place.
    const qsizetype n = gardée.segment;
    if (gardée.genre != SélectionPlan::Genre::Segment || gardée.objet != k || n < 1 || n > segments.size()
        || segments[n - 1].p1() != gardée.début || segments[n - 1].p2() != gardée.fin) {
        é.sélection.vide();
        return;
    }
    const QString type = plan.ObjetType.at(k).texte();
    const bool surface = plan.ObjetFamille.at(k) == TypesObjets::Surface;
    const auto aide = [&](qsizetype m) {
        QString t = QStringLiteral("Élément sélectionné : ") + type + QStringLiteral(" ; Tronçon : ") + QString::number(m);
        if (surface)
            t += QStringLiteral(". C'est le côté d'alignement de la grille de sol.");
        m_port.écritAide(t);
    };
    const qsizetype cible = versLaDroite ? n + 1 : n - 1;
    if (cible < 1 || cible > segments.size()) {
        aide(n);
        // La sélection reste, ses poignées avec elle ; une pièce se remontre.
        if (surface)
            Hachures(k);
        return;
    }
    const QLineF s = segments[cible - 1];
    aide(cible);
    é.sélection = SélectionSegment(k, int(cible), s.p1(), s.p2());
    const VuePlan& vue = m_plan.vue;
    é.SegmentSélectionnéX1 = vue.canevasX(s.x1());
    é.SegmentSélectionnéY1 = vue.canevasY(s.y1());
    é.SegmentSélectionnéX2 = vue.canevasX(s.x2());
    é.SegmentSélectionnéY2 = vue.canevasY(s.y2());
    const auto ligne = [this](int r, const QString& libellé, const QString& valeur) {
        m_propriétés.fixeTexte(r, 0, libellé);
        m_propriétés.fixeTexte(r, 1, valeur);
    };
    const auto format = [](double v, const char* masque) {
        QString t = FormatMasque(v, QString::fromLatin1(masque));
        return t.replace(u',', u'.');
    };
    const double zoom = vue.Zoom();
    m_propriétés.fixeTexte(0, 0, QStringLiteral("Propriétés :"));
    ligne(2, QStringLiteral("X1 : "), format(é.SegmentSélectionnéX1 / 100 / zoom, "###,##0.000"));
    ligne(3, QStringLiteral("Y1 : "), format(é.SegmentSélectionnéY1 / 100 / zoom, "###,##0.000"));
    ligne(4, QStringLiteral("X2 : "), format(é.SegmentSélectionnéX2 / 100 / zoom, "###,##0.000"));
    ligne(5, QStringLiteral("Y2 : "), format(é.SegmentSélectionnéY2 / 100 / zoom, "###,##0.000"));
    const double dx = é.SegmentSélectionnéX2 - é.SegmentSélectionnéX1, dy = é.SegmentSélectionnéY2 - é.SegmentSélectionnéY1;
    ligne(6, QStringLiteral("Sélection (m) : "), format(std::hypot(dx, dy) / 100 / zoom, "###,##0.000"));
    ligne(7, QStringLiteral("Angle (°) : "),
          format(::AngleSegment(é.SegmentSélectionnéX1, é.SegmentSélectionnéY1, é.SegmentSélectionnéX2,
                                é.SegmentSélectionnéY2)
                     .value_or(0.0),
                 "##0.000"));
    for (int r = 1; r < m_propriétés.lignes(); ++r)
        for (int col = 0; col <= 1 && col < m_propriétés.colonnes(); ++col)
            m_propriétés.format(r, col).alignement = AlignementCellule::DroiteCentre;
    if (surface) {
        QString pièce = plan.ObjetPièce.at(k);
        if (RemplaceChamp(pièce, 2, QString::number(cible)))
            m_plan.ObjetPièce[k] = pièce;
    }
    Redessine();
    // La pièce se montre avec sa grille alignée sur le nouveau côté.
    if (surface)
        Hachures(k);
}
