// Les commandes de modification menées par le clic de sélection : déplacer et copier
// (objet, point de base, destination), tourner une ligne d'un angle tapé dans la boîte
// d'aide, couper et prolonger une ligne à un segment de référence.
//
// Les points pris sont gardés en unités du plan : un zoom ou un défilement entre deux
// étapes ne change ni l'objet ni le centre de rotation.

#include "editor/session_editeur.h"

#include "core/conversion_entier.h"
#include "core/enregistrement_boucle.h"
#include "core/enregistrement_paroi.h"
#include "core/genres_objets.h"
#include "core/geometrie.h"
#include "core/grille.h"
#include "core/liste_coordonnees.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "core/plan_model.h"
#include "editor/identification_boucle.h"
#include "editor/port_editeur.h"

#include <cmath>

namespace {

using enum BoutonBarre;

// Les quatre listes d'une polyligne décalées de (dx, dy), unités du plan.
QString Décalée(const QString& liste, double d)
{
    QList<double> valeurs = LitListeCoordonnées(liste);
    for (double& v : valeurs)
        v += d;
    return ÉcritListeCoordonnées(valeurs);
}

QString AideRéférence(int étape)
{
    return étape == 2 ? QStringLiteral("2 - Choix de l'objet à ajuster, (étendre).")
                      : QStringLiteral("2 - Choix de l'objet à ajuster, (couper).");
}

} // namespace

// --- Déplacer et copier ---------------------------------------------------------------

void SessionÉditeur::déplacementObjetPris(bool tube)
{
    ÉtatÉditeur& é = m_état;
    CommandeEnCours& c = é.commande;
    const bool copie = c.ModeCopie != 0;
    c.EtapeDéplacement = 2;
    if (!tube && m_plan.ObjetPrimitive.at(é.sélection.objet).texte() == Primitives::Ligne) {
        for (BoutonBarre b : {ZoomPlus, ZoomMoins, AimantExtrémité, AimantCentre, AimantPerpendiculaire,
                              AimantQuelconque, AimantIntersection})
            m_port.activeBouton(b, true);
        if (!copie)
            m_port.activeBouton(AimantPerpendiculaire, false);
    }
    m_port.écritAide(copie ? QStringLiteral("2 - Choix du point de base de la copie.")
                           : QStringLiteral("2 - Choix du point de base du déplacement."));
    é.armeAimant(GenreAimant::Aucun);
    é.CurseurCanevas = 0;
    c.ModeCurseur = CurseurVue::Aucun;
}

void SessionÉditeur::déplacementPointDeBase(double X, double Y)
{
    CommandeEnCours& c = m_état.commande;
    m_port.écritAide(c.ModeCopie != 0 ? QStringLiteral("3 - Copie de l'objet.")
                                      : QStringLiteral("3 - Déplacement de l'objet."));
    // Le point de base pris, l'aimant se désarme : la destination se pose sous le pointeur,
    // à moins qu'un bouton d'aimant ne l'arme de nouveau.
    m_état.armeAimant(GenreAimant::Aucun);
    c.EtapeDéplacement = 3;
    m_plan.travail.PointCliquéX = float(X);
    m_plan.travail.PointCliquéY = float(Y);
    c.PointDeBase = QPointF(m_plan.vue.planX(X), m_plan.vue.planY(Y));
}

bool SessionÉditeur::déplacementDestination(double X, double Y)
{
    ÉtatÉditeur& é = m_état;
    CommandeEnCours& c = é.commande;
    const ModèlePlan& plan = m_plan;
    // Sans objet pris, ou avec une pièce choisie par un clic dedans, le clic est ignoré et
    // la commande attend sa destination.
    if (é.sélection.estVide() || é.sélection.genre == SélectionPlan::Genre::Pièce)
        return true;
    const int k = é.sélection.objet;
    if (!plan.estObjet(k))
        return true;
    const QString primitive = plan.ObjetPrimitive.at(k).texte();
    if (primitive != Primitives::Ligne && primitive != Primitives::PolyLigne && primitive != Primitives::Texte)
        return false;
    m_plan.ObjetSélectionné = qint16(k);
    // Le décalage se mesure dans le plan, de son point de base au point cliqué.
    const double dx = plan.vue.planX(X) - c.PointDeBase.x(), dy = plan.vue.planY(Y) - c.PointDeBase.y();

    ObjetPlan o = plan.objet(k);
    if (primitive == Primitives::PolyLigne) {
        o.X1 = Valeur(Décalée(o.X1.texte(), dx));
        o.Y1 = Valeur(Décalée(o.Y1.texte(), dy));
        o.X2 = Valeur(Décalée(o.X2.texte(), dx));
        o.Y2 = Valeur(Décalée(o.Y2.texte(), dy));
    } else {
        if (primitive == Primitives::Ligne) {
            o.X1 = Valeur(o.X1.nombre() + dx);
            o.Y1 = Valeur(o.Y1.nombre() + dy);
        }
        o.X2 = Valeur(o.X2.nombre() + dx);
        o.Y2 = Valeur(o.Y2.nombre() + dy);
    }

    if (c.ModeCopie == 0) {
        m_plan.ObjetX1[k] = o.X1;
        m_plan.ObjetY1[k] = o.Y1;
        m_plan.ObjetX2[k] = o.X2;
        m_plan.ObjetY2[k] = o.Y2;
        // Le déplacement fini, la commande finit comme les autres, qu'on ait déplacé un trait,
        // un texte ou un tube : la barre rallumée, l'aide au repos.
        c.EtapeDéplacement = 0;
        é.sélection.vide();
        m_port.GestionCommandesAllume();
        é.armeAimant(GenreAimant::Aucun);
        m_port.écritAide(AideRepos());
        m_propriétés.videTextes();
        // Plus rien n'est choisi : le bouton « Propriétés » n'a plus d'objet à montrer.
        m_port.montreBoutonPropriétés(false);
        c.ModeCurseur = CurseurVue::Aucun;
        m_plan.ObjetSélectionné = 0;
        return true;
    }

    // Une copie à chaque clic, depuis le même objet et le même point de base.
    const int n = plan.IndiceObjetEnCours();
    if (!o.Paroi.isEmpty())
        o.Paroi = RenumérotéParoi(o.Paroi, n);
    if (o.Type.texte() == TypesObjets::Tube && !o.Boucle.isEmpty()) {
        // La copie d'un tube est une boucle de plus, sous son propre nom : celui qu'un tube
        // tracé prendrait, qu'aucune autre boucle ne porte.
        EnregistrementBoucle boucle = LitEnregistrementBoucle(o.Boucle);
        boucle.nom = NomNouvelleBoucle(m_plan);
        m_plan.NombreBoucles += 1;
        if (const Résultat<QString> texte = ÉcritEnregistrementBoucle(boucle))
            o.Boucle = *texte;
        m_port.activeBouton(CalculPlancher, true);
    }
    m_plan.pose(n, o);
    if (!m_plan.RedimensionneVariables().réussi()) {
        m_plan.videEmplacement(n);
        m_port.messages().information(MessagesTracé::PlanComplet(), IcôneMessage::Critique, MessagesTracé::Titre());
        return true;
    }
    é.armeAimant(GenreAimant::Aucun);
    m_port.écritAide(QStringLiteral("3 - Copie de l'objet. Esc ou clic droit pour annuler"));
    return true;
}

// --- Tourner ----------------------------------------------------------------------------

void SessionÉditeur::rotationLignePrise()
{
    m_état.commande.EtapeRotation = 2;
    // Le centre se choisit mieux de près : le zoom reste offert jusqu'au clic du centre,
    // comme pour le point de base d'un déplacement.
    for (BoutonBarre b : {ZoomPlus, ZoomMoins})
        m_port.activeBouton(b, true);
    m_port.écritAide(QStringLiteral("2 - Choix du point de rotation."));
}

void SessionÉditeur::rotationCentre(double X, double Y)
{
    CommandeEnCours& c = m_état.commande;
    // Pendant l'attente de l'angle, les clics du canevas n'ont pas d'effet.
    if (c.AttenteAngleRotation)
        return;
    c.AttenteAngleRotation = true;
    c.CentreRotation = QPointF(m_plan.vue.planX(X), m_plan.vue.planY(Y));
    m_port.écritAide(QStringLiteral("Entrer la valeur de l'angle de rotation (°) : "));
    m_port.déverrouilleAide(true);
    m_état.focus = FocusÉditeur::Ailleurs;
}

void SessionÉditeur::finAttenteAngle()
{
    CommandeEnCours& c = m_état.commande;
    if (!c.AttenteAngleRotation)
        return;
    c.AttenteAngleRotation = false;
    c.ValidationRotation = 0;
    m_port.déverrouilleAide(false);
}

void SessionÉditeur::LabelMessage_KeyDown(int code, const QString& texte)
{
    const Geste geste(*this);
    if (!m_état.commande.AttenteAngleRotation)
        return;
    if (code == Code(CodeTouche::Entrée))
        rotationAngle(texte);
    else if (code == Code(CodeTouche::Échap))
        Picture2_KeyPress(CaractèreÉchap);
}

void SessionÉditeur::rotationAngle(const QString& texte)
{
    ÉtatÉditeur& é = m_état;
    CommandeEnCours& c = é.commande;
    // L'angle suit le premier « : » ; sans lui, l'invite revient et l'angle vaut 0.
    double angle = 0;
    const qsizetype deuxPoints = texte.indexOf(u':');
    if (deuxPoints >= 0) {
        QString valeur = texte.mid(deuxPoints + 1);
        valeur.replace(u',', u'.');
        valeur.remove(u' ');
        angle = ValeurNumérique(valeur);
    }
    finAttenteAngle();
    m_port.GestionCommandesAllume();

    const int k = é.sélection.objet;
    if (é.sélection.genre == SélectionPlan::Genre::Segment && m_plan.estObjet(k)
        && m_plan.ObjetPrimitive.at(k).texte() == Primitives::Ligne) {
        const QPointF centre = c.CentreRotation;
        double x1 = é.sélection.début.x(), y1 = é.sélection.début.y();
        double x2 = é.sélection.fin.x(), y2 = é.sélection.fin.y();
        RotationPoint(centre.x(), centre.y(), x1, y1, angle);
        RotationPoint(centre.x(), centre.y(), x2, y2, angle);
        m_plan.ObjetX1[k] = Valeur(x1);
        m_plan.ObjetY1[k] = Valeur(y1);
        m_plan.ObjetX2[k] = Valeur(x2);
        m_plan.ObjetY2[k] = Valeur(y2);
    }
    m_plan.drapeaux.EtatTraitement = 0;
    m_port.ArrêteCommande();
    m_plan.ObjetSélectionné = 0;
    é.sélection.vide();
    c.EtapeRotation = 0;
    m_port.écritAide(QStringLiteral("En attente d'une commande."));
    é.focus = FocusÉditeur::Canevas;
    Redessine();
}

// --- Couper et prolonger ----------------------------------------------------------------

void SessionÉditeur::référenceCoupeEtend(QPointF début, QPointF fin)
{
    CommandeEnCours& c = m_état.commande;
    c.EtapeCoupeEtend = c.EtapeCoupeEtend == 1 ? 2 : 4;
    c.RéférenceDébut = début;
    c.RéférenceFin = fin;
    m_port.écritAide(AideRéférence(c.EtapeCoupeEtend));
    m_port.montreBoutonPropriétés(false);
    m_port.montreBarrePartiesParoi(false);
    m_port.activeBouton(Gommer, false);
}

void SessionÉditeur::finCoupeEtend()
{
    ÉtatÉditeur& é = m_état;
    é.commande.EtapeCoupeEtend = 0;
    é.sélection.vide();
    m_port.GestionCommandesAllume();
    m_port.écritAide(QStringLiteral("Cliquer sur un trait ou dans une surface pour afficher ses caractéristiques.\r\n"
                                    "Ou lancer une commande en cliquant sur celle souhaitée dans la zone de "
                                    "commandes.\r\nPlacer le curseur de la souris sur une commande pour avoir des "
                                    "informations sur celle-ci."));
    m_port.montreBoutonPropriétés(false);
    m_port.montreBarrePartiesParoi(false);
}

void SessionÉditeur::ajusteLigne(int k, double X, double Y)
{
    ÉtatÉditeur& é = m_état;
    CommandeEnCours& c = é.commande;
    const VuePlan& vue = m_plan.vue;
    const ModèlePlan& plan = m_plan;
    // Tout se mesure sur le canevas : les marges et les distances y sont données.
    const QPointF r1 = vue.versCanevas(c.RéférenceDébut), r2 = vue.versCanevas(c.RéférenceFin);
    QPointF p1 = vue.versCanevas(QPointF(plan.ObjetX1.at(k).nombre(), plan.ObjetY1.at(k).nombre()));
    QPointF p2 = vue.versCanevas(QPointF(plan.ObjetX2.at(k).nombre(), plan.ObjetY2.at(k).nombre()));
    const QPointF clic(X, Y);
    double rx = r1.x(), px = p1.x(), ix = 0, iy = 0;
    IntersectionDroites(rx, r1.y(), r2.x(), r2.y(), px, p1.y(), p2.x(), p2.y(), ix, iy);
    const QPointF i(ix, iy);
    const auto d = [](QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); };
    const double longueur = d(p1, p2);
    const auto écrit = [&](QPointF a, QPointF b) {
        m_plan.ObjetX1[k] = Valeur(vue.planX(a.x()));
        m_plan.ObjetY1[k] = Valeur(vue.planY(a.y()));
        m_plan.ObjetX2[k] = Valeur(vue.planX(b.x()));
        m_plan.ObjetY2[k] = Valeur(vue.planY(b.y()));
        // La grille des propriétés qui montre la ligne dit sa longueur et sa surface
        // nouvelles, sans attendre qu'on clique de nouveau dessus.
        if (m_plan.ObjetSélectionné == k)
            grilleLigne(k, {m_plan.ObjetX1.at(k).nombre(), m_plan.ObjetY1.at(k).nombre()},
                        {m_plan.ObjetX2.at(k).nombre(), m_plan.ObjetY2.at(k).nombre()});
    };
    if (!std::isfinite(ix) || !std::isfinite(iy))
        return; // pas de croisement : la commande attend un autre clic

    if (c.EtapeCoupeEtend == 2) {
        // Prolonger : le bout qui fait face à la référence va sur le croisement.
        const double a = d(p1, r1) + d(p1, r2), b = d(p2, r1) + d(p2, r2);
        bool annulée = false;
        if (a < b) {
            if (d(p1, clic) < d(p2, clic))
                p1 = i;
            else
                annulée = true;
        } else if (d(p2, clic) < d(p1, clic)) {
            p2 = i;
        } else {
            annulée = true;
        }
        if (annulée) {
            c.EtapeCoupeEtend = 0;
            é.sélection.vide();
            é.armeAimant(GenreAimant::Aucun);
            é.CurseurCanevas = 0;
            c.ModeCurseur = CurseurVue::Aucun;
            m_port.GestionCommandesAllume();
            m_port.écritAide(QStringLiteral("Commande annulée."));
            return;
        }
        if (d(p1, p2) > longueur)
            écrit(p1, p2);
        finCoupeEtend();
        return;
    }

    // Couper : le croisement doit être à l'intérieur de la ligne.
    const auto millièmes = [](double v) { return EnEntierBorné<qint64>(v * 1000); };
    if (!(millièmes(d(p1, i)) < millièmes(longueur) && millièmes(d(p2, i)) < millièmes(longueur)))
        return;
    // Le clic doit être sur la ligne ; la partie retirée est celle du côté du clic par
    // rapport au croisement, le long de la ligne.
    const double marge = 50, distance = 100;
    const bool dansLaBoîte = X >= std::min(p1.x(), p2.x()) - marge && X <= std::max(p1.x(), p2.x()) + marge
                             && Y >= std::min(p1.y(), p2.y()) - marge && Y <= std::max(p1.y(), p2.y()) + marge;
    const double ux = p2.x() - p1.x(), uy = p2.y() - p1.y();
    const double écart = std::abs((X - p1.x()) * uy - (Y - p1.y()) * ux) / longueur;
    if (!dansLaBoîte || !(écart < distance))
        return;
    const double tClic = (X - p1.x()) * ux + (Y - p1.y()) * uy;
    const double tCroisement = (i.x() - p1.x()) * ux + (i.y() - p1.y()) * uy;
    if (tClic < tCroisement)
        écrit(p2, i);
    else if (tClic > tCroisement)
        écrit(p1, i);
    else
        return;
    finCoupeEtend();
}
