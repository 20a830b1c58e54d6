#include "mainwindow/fichier_dessin.h"

#include "core/cp1252.h"
#include "core/enregistrement_piece.h"
#include "core/enregistrements.h"
#include "core/nombres.h"
#include "core/fichier_texte.h"
#include "core/objets_illisibles.h"
#include "core/sections_dessin.h"
#include "core/sections_parametrage.h"
#include "core/sections_plan.h"
#include "heatloss/sections_deperditions.h"
#include "sunpath/sections_solaire.h"

#include <QSet>

#include <algorithm>

namespace {

// Les dix-neuf lignes de la fin du dessin : la vue, l'installation, les compteurs, le
// nombre de types de baies et l'image de fond. L'empreinte n'a pas la vue.
void ÉcritFinDessin(ÉcrivainDessin& e, const Etude& étude, bool avecVue)
{
    if (avecVue)
        ÉcritDéfilement(e, étude.plan);
    ÉcritInstallation(e, étude.paramétrage);
    ÉcritCompteurs(e, étude.plan);
    ÉcritNombreTypesBaies(e, étude.déperditions.parois);
    ÉcritImageFond(e, étude.plan);
}

QString LieuFinFichier(int, int, int)
{
    return QStringLiteral("la fin du fichier");
}

// Un entier tel que le dessin l'écrit (« 450 », « -35 »), blancs autour permis.
bool EntierBienÉcrit(QStringView texte)
{
    texte = texte.trimmed();
    if (texte.startsWith(u'-'))
        texte = texte.sliced(1);
    if (texte.isEmpty())
        return false;
    for (const QChar c : texte)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// La dernière ligne d'un dessin, l'orientation, lue entière, et plus rien après elle.
bool FinDuFichier(LecteurDessin& l)
{
    // Un outil qui garde le dessin peut lui ôter sa fin de ligne finale : sa dernière ligne
    // est entière quand elle est un entier bien écrit. Ce qui reste d'une ligne coupée avant
    // son premier chiffre (« - »), ou au milieu d'autre chose qu'un entier, la dit coupée ;
    // une coupe entre deux chiffres (« 45 » de « 450 ») ne se voit pas.
    if (!l.finDeLigneLue() && !EntierBienÉcrit(l.élémentÉcrit()))
        return l.incohérent(QStringLiteral("sa dernière ligne, l'orientation du plan, est coupée (« %1 »)")
                                .arg(LecteurDessin::extrait(l.élémentÉcrit().toString())));
    l.lieu(LieuFinFichier);
    l.marqueDébut();
    if (!l.resteBlanc())
        return l.endommagé(QStringLiteral("des données suivent l'orientation du plan, la dernière ligne d'un "
                                          "dessin"));
    return true;
}

} // namespace

namespace {

void ÉcritDessin(ÉcrivainDessin& e, const Etude& étude, VarianteDessin variante)
{
    const bool avecVue = variante != VarianteDessin::Empreinte;
    if (avecVue)
        ÉcritZoom(e, étude.plan);
    ÉcritObjets(e, étude.plan);
    ÉcritFinDessin(e, étude, avecVue);
    ÉcritSite(e, étude.déperditions);
    ÉcritRecueil(e, étude.déperditions);
    switch (variante) {
    case VarianteDessin::Dessin:
    case VarianteDessin::SauvegardeAutomatique:
    case VarianteDessin::Empreinte:
        ÉcritBaies(e, étude.déperditions.parois);
        ÉcritDéfauts(e, étude.paramétrage);
        ÉcritBibliothèque(e, étude.déperditions, false);
        ÉcritMasques(e, étude.solaire);
        ÉcritOrientation(e, étude.solaire);
        break;
    case VarianteDessin::Transfert:
        ÉcritDéfauts(e, étude.paramétrage);
        ÉcritMasques(e, étude.solaire);
        ÉcritOrientation(e, étude.solaire);
        ÉcritBibliothèque(e, étude.déperditions, true);
        break;
    }
}

} // namespace

QString ContenuFichierDessin(const Etude& étude, VarianteDessin variante)
{
    ÉcrivainDessin e(ÉcritureSéquentielle::Forme::Texte);
    ÉcritDessin(e, étude, variante);
    return e.contenu();
}

QByteArray ÉcritFichierDessin(const Etude& étude, VarianteDessin variante)
{
    // Les octets du fichier s'écrivent directement, sans passer par le texte.
    ÉcrivainDessin e;
    ÉcritDessin(e, étude, variante);
    return e.octets();
}

namespace {

// Un dessin écrit ailleurs qu'en Windows-1252 (un outil qui l'a gardé en UTF-8 ou en
// UTF-16) peut tenir des caractères que son fichier, réécrit en Windows-1252, ne peut pas
// garder : chacun devient « ? » dès la lecture, comme l'enregistrement l'écrirait, et c'est
// dit avec la ligne de sa première venue. Rien n'est copié ni dit quand il n'y en a pas :
// « € », « œ », « – » et les autres caractères de la page passent tels quels, en silence.
QString RemplaceCaractèresHorsFichier(QString contenu, QStringList* remarques)
{
    const auto hors = [](char16_t u) { return u >= 0x80 && !EstDansWindows1252(QChar(u)); };
    // Un passage sans branche, que le compilateur fait par blocs, dit s'il y a lieu de regarder
    // de près : hors de la page, un caractère est au-delà de 0xFF ou de 0x80 à 0x9F.
    const char16_t* unités = reinterpret_cast<const char16_t*>(contenu.constData());
    unsigned àRegarder = 0;
    for (qsizetype i = 0; i < contenu.size(); ++i)
        àRegarder |= unsigned(unités[i] >= 0x100) | unsigned(char16_t(unités[i] - 0x80) < 0x20);
    if (!àRegarder)
        return contenu;
    QString remplacé;
    remplacé.reserve(contenu.size());
    QSet<QString> vus;
    QStringList nommés;
    int ligne = 1;
    for (qsizetype i = 0; i < contenu.size(); ++i) {
        const QChar c = contenu.at(i);
        if (c == u'\n')
            ++ligne;
        if (!hors(c.unicode())) {
            remplacé += c;
            continue;
        }
        const bool paire = c.isHighSurrogate() && i + 1 < contenu.size() && contenu.at(i + 1).isLowSurrogate();
        const QString caractère = contenu.mid(i, paire ? 2 : 1);
        // Chacun est nommé, une fois, avec la ligne de sa première venue.
        if (!vus.contains(caractère)) {
            vus.insert(caractère);
            nommés << QStringLiteral("« %1 » (ligne %2)").arg(caractère, QString::number(ligne));
        }
        remplacé += u'?';
        i += paire ? 1 : 0;
    }
    if (nommés.isEmpty())
        return contenu;
    if (remarques)
        remarques->append(QStringLiteral("Le dessin tient des caractères que son fichier, qui s'écrit en Windows-1252, "
                                         "ne peut pas garder : %1. Chacun y est remplacé par « ? », comme "
                                         "l'enregistrement l'écrirait ; les noms et les textes qui les portaient sont "
                                         "à revoir.")
                              .arg(nommés.join(QStringLiteral(", "))));
    return remplacé;
}

} // namespace

bool LitFichierDessin(const QByteArray& octets, Etude& étude, QString* erreur, QStringList* avertissements)
{
    QStringList remarques;
    // Lu en Windows-1252, le contenu ne tient que des caractères de la page.
    bool luEnWindows1252 = false;
    QString contenu = DécodeTexteFichier(octets, &luEnWindows1252);
    if (!luEnWindows1252)
        contenu = RemplaceCaractèresHorsFichier(std::move(contenu), &remarques);
    if (std::all_of(contenu.cbegin(), contenu.cend(), [](QChar c) { return c.isSpace(); })) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier de dessin est vide.");
        return false;
    }
    // Tout est lu dans une copie : l'étude n'est remplacée qu'après une lecture complète.
    Etude lue = étude;
    LecteurDessin l(contenu);
    const Couleur interface = lue.plan.communs.couleurInterface();
    const bool ok = LitZoom(l, lue.plan, &remarques) && LitObjets(l, lue.plan, &remarques)
        && LitDéfilement(l, lue.plan, &remarques) && LitInstallation(l, lue.paramétrage) && LitCompteurs(l, lue.plan)
        && LitNombreTypesBaies(l, lue.déperditions.parois) && LitImageFond(l, lue.plan)
        && LitSite(l, lue.déperditions) && LitRecueil(l, lue.déperditions, interface)
        && LitBaies(l, lue.déperditions.parois) && LitDéfauts(l, lue.paramétrage)
        && LitBibliothèque(l, lue.déperditions) && LitMasques(l, lue.solaire, &remarques)
        && LitOrientation(l, lue.solaire, &remarques) && FinDuFichier(l);
    if (!ok) {
        if (erreur)
            *erreur = l.erreur();
        return false;
    }
    // Un objet que le plan ne dessinerait pas est nommé, comme tout défaut du fichier.
    if (const QString illisibles = MessageObjetsIllisibles(lue.plan); !illisibles.isEmpty())
        remarques.prepend(illisibles);
    étude = std::move(lue);
    if (avertissements)
        *avertissements = remarques;
    return true;
}

QString CheminRésuméPièces(const QString& cheminDessin)
{
    if (cheminDessin.right(4).toLower() == QStringLiteral(".vec"))
        return cheminDessin.left(cheminDessin.size() - 3) + QStringLiteral("Pc1");
    // Un dessin ouvert par la ligne de commande sous un autre nom : « .Pc1 » ajouté, pour
    // que le résumé ne remplace jamais le dessin ni un autre fichier du même nom.
    return cheminDessin + QStringLiteral(".Pc1");
}

QByteArray ÉcritRésuméPièces(const ModèlePlan& plan)
{
    ÉcritureSéquentielle e;
    for (int k = 1; k <= plan.nombreObjets(); ++k) {
        const QString& pièce = plan.ObjetPièce[k];
        if (pièce.isEmpty())
            continue;
        QString pertes = Partie(plan.ObjetPièceDonnées[k], 1).value_or(QString());
        pertes.remove(EspaceInsécable);
        // Le nom tel qu'il a été tapé, son « - » rendu (l'enregistrement le garde en « – »),
        // écrit de sorte que son lecteur le relise tel quel, « $$$ » compris.
        e.texteTapé(NomMontré(Champ(pièce, 3).value_or(QString()))).finLigne();
        e.texteTapé(Champ(pièce, 5).value_or(QString())).finLigne();
        e.texteTapé(pertes).finLigne();
    }
    return e.octets();
}
