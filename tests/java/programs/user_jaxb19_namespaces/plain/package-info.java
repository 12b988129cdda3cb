@XmlSchema(namespace = "urn:plain")
package plain;

import javax.xml.bind.annotation.XmlSchema;
