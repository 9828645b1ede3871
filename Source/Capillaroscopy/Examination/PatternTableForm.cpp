#include "Capillaroscopy/Examination/PatternTableForm.h"

#include "App/Logger.h"
#include "Capillaroscopy/Examination/DEZDocument.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QLineEdit>
#include <QSet>
#include <QWidget>
#include <QXmlStreamReader>
#include <QtDesigner/QFormBuilder>

#include <memory>

namespace PatternTableForm {

namespace {

const QSet<QString> &allowedWidgets()
{
    static const QSet<QString> classes{QStringLiteral("QWidget"), QStringLiteral("QFrame"),
                                       QStringLiteral("QGroupBox"), QStringLiteral("QLabel"),
                                       QStringLiteral("QLineEdit")};
    return classes;
}

const QSet<QString> &allowedLayouts()
{
    static const QSet<QString> classes{QStringLiteral("QGridLayout"), QStringLiteral("QHBoxLayout"),
                                       QStringLiteral("QVBoxLayout"), QStringLiteral("QFormLayout")};
    return classes;
}

// Elements that would make the builder create, connect or read more than plain widgets.
const QSet<QString> &refusedElements()
{
    static const QSet<QString> names{QStringLiteral("customwidgets"), QStringLiteral("customwidget"),
                                     QStringLiteral("connection"),    QStringLiteral("action"),
                                     QStringLiteral("actiongroup"),   QStringLiteral("addaction"),
                                     QStringLiteral("pixmap"),        QStringLiteral("iconset"),
                                     QStringLiteral("image"),         QStringLiteral("include")};
    return names;
}

bool refuse(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
    return false;
}

// The properties a table is stored with: the names, texts and geometry of its widgets
// (without the geometry a re-saved table came back with its widgets piled up). The
// builder would otherwise write every property of every widget, palettes and fonts
// included, a megabyte and a half for the count layout, and take as long again to read
// it back. A stored table is read by the names and texts of its line edits, and a
// count-layout table is shown in the resource form, so its look need not be kept.
const QSet<QString> &storedProperties()
{
    static const QSet<QString> names{QStringLiteral("objectName"), QStringLiteral("text"),
                                     QStringLiteral("title"), QStringLiteral("windowTitle"),
                                     QStringLiteral("orientation"), QStringLiteral("geometry")};
    return names;
}

// A builder of plain widgets: no designer plugin, no connection between the widgets, no
// class outside the checked list (the XML check comes first; this is the second wall).
class TableFormBuilder : public QFormBuilder
{
public:
    TableFormBuilder() { setPluginPath(QStringList()); }

protected:
    QWidget *createWidget(const QString &className, QWidget *parent, const QString &name) override
    {
        if (!allowedWidgets().contains(className))
            return nullptr;
        return QFormBuilder::createWidget(className, parent, name);
    }
    QLayout *createLayout(const QString &className, QObject *parent, const QString &name) override
    {
        if (!allowedLayouts().contains(className))
            return nullptr;
        return QFormBuilder::createLayout(className, parent, name);
    }
    void createConnections(DomConnections *, QWidget *) override {}
    bool checkProperty(QObject *object, const QString &name) const override
    {
        return storedProperties().contains(name) && QFormBuilder::checkProperty(object, name);
    }
};

std::unique_ptr<QFormBuilder> plainBuilder()
{
    return std::make_unique<TableFormBuilder>();
}

QWidget *build(const QByteArray &xml, QString *reason)
{
    QByteArray bytes(xml);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QWidget *form = plainBuilder()->load(&buffer);
    if (!form && reason)
        *reason = QStringLiteral("the form builder could not build the table");
    return form;
}

} // namespace

QString resourcePath()
{
    return QStringLiteral(":/Tessal/images/capillaroscopy/nvcsummarydoc.ui");
}

bool isAcceptable(const QByteArray &xml, QString *reason)
{
    if (xml.size() > maxStoredBytes)
        return refuse(reason, QStringLiteral("the table is larger than 2 MB"));
    QXmlStreamReader reader(xml);
    int depth = 0;
    bool hasRoot = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            return refuse(reason, QStringLiteral("the table declares a document type"));
        case QXmlStreamReader::StartElement: {
            if (++depth > maxDepth)
                return refuse(reason, QStringLiteral("the table is nested deeper than %1 elements").arg(maxDepth));
            const QString name = reader.name().toString();
            if (depth == 1) {
                if (name != QLatin1String("ui"))
                    return refuse(reason, QStringLiteral("the table is no form"));
                hasRoot = true;
            }
            const QString className = reader.attributes().value(QStringLiteral("class")).toString();
            if (name == QLatin1String("widget") && !allowedWidgets().contains(className))
                return refuse(reason, QStringLiteral("the table holds a widget of class \"%1\"").arg(className));
            if (name == QLatin1String("layout") && !allowedLayouts().contains(className))
                return refuse(reason, QStringLiteral("the table holds a layout of class \"%1\"").arg(className));
            if (refusedElements().contains(name))
                return refuse(reason, QStringLiteral("the table holds an element \"%1\"").arg(name));
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        return refuse(reason, QStringLiteral("the table is no well-formed XML: %1").arg(reader.errorString()));
    if (!hasRoot)
        return refuse(reason, QStringLiteral("the table is empty"));
    return true;
}

QWidget *load(const QByteArray &xml, QString *reason)
{
    if (!isAcceptable(xml, reason))
        return nullptr;
    return build(xml, reason);
}

QWidget *loadBlank()
{
    QFile resource(resourcePath());
    if (!resource.open(QIODevice::ReadOnly)) {
        Logger::getInstance().Log(QStringLiteral("Cannot read the pattern table form: %1").arg(resource.errorString()),
                                  "PatternTableForm::loadBlank", __LINE__);
        return nullptr;
    }
    return build(resource.readAll(), nullptr);
}

QByteArray save(QWidget *form)
{
    QByteArray bytes;
    if (!form)
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    plainBuilder()->save(&buffer, form);
    return bytes;
}

void loadInto(DEZDocument &document, const QByteArray &stored, const QStringList &header)
{
    document.addWidget(loadBlank());
    if (!stored.isEmpty()) {
        QString reason;
        std::unique_ptr<QWidget> table(load(stored, &reason));
        if (!table) {
            Logger::getInstance().Log(QStringLiteral("The stored pattern table is not shown: %1").arg(reason),
                                      "PatternTableForm::loadInto", __LINE__);
        } else if (table->findChild<QLineEdit *>(QStringLiteral("Normal"))) {
            document.setSummaryData(table.get());
        } else {
            document.addWidget(table.release());
        }
    }
    document.setHeaderTexts(header);
}

} // namespace PatternTableForm
